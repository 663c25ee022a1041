#include "platform/render/DrawQueue.h"

#include <algorithm>

#include "platform/render/Cover.h"
#include "platform/render/DrawGate.h"
#include "platform/render/LiveList.h"
#include "platform/render/Material.h"
#include "platform/render/QuadList.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/render/mesh/Silhouette.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

Pass PassFor(const MeshPart& part, const Material* material) {
    if (part.layer == MeshLayer::Decal) return Pass::Decal;
    const bool seeThrough = material && (material->transparent || material->color.a < 1);
    return seeThrough || part.layer == MeshLayer::Blended ? Pass::Blended : Pass::Solid;
}

}

DrawQueue::DrawQueue(Vec2 size, const std::optional<Platform::View>& view)
    : _view(view.value_or(Platform::View{.size = size})), _hasCamera(view.has_value()), _frustum(_view) {
    for (const DrawGate* gate : LiveList<DrawGate>::All()) {
        if (!gate->IsOpen(_view.eye)) _closedGates.push_back(&gate->GetObject());
    }
    std::ranges::sort(_closedGates);
}

bool DrawQueue::IsHidden(const Object& object) const {
    if (!_hasCamera) return true;
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        if (std::ranges::binary_search(_closedGates, at)) return true;
    }
    return false;
}

void DrawQueue::AddMesh(const MeshData& mesh, std::span<const Mat4> pose, const Material* material, int sortingOrder) {
    // A texture is made now, since making it may itself take a picture.
    if (material && material->texture) material->texture.Texture();
    const float distance = Distance(TransformPoint(pose.front(), mesh.bounds.Center()), _view.eye);
    const float farSide = distance + Length(mesh.bounds.Size()) / 2;
    for (const MeshPart& part : mesh.parts) {
        const Pass pass = PassFor(part, material);
        // Solid things go near to far, a room after what stands in it, so that hidden pixels are never shaded.
        // The rest goes far to near.
        Add({pass, sortingOrder, pass == Pass::Solid ? farSide : -distance, &mesh, &part, material}, pose);
    }
}

void DrawQueue::AddWorld(const QuadList& quads, const Mat4& toWorld, int sortingOrder) {
    if (!_hasCamera || quads.IsEmpty()) return;
    Add({.pass = Pass::Blended,
         .order = sortingOrder,
         .distance = -Distance(Vec3(toWorld[3]), _view.eye),
         .quads = &quads},
        {&toWorld, 1});
}

void DrawQueue::AddScreen(const QuadList& quads, const Mat4& toPixels, int sortingOrder) {
    if (!quads.IsEmpty()) Add({.pass = Pass::Screen, .order = sortingOrder, .quads = &quads}, {&toPixels, 1});
}

void DrawQueue::AddOutline(const QuadList& strokes) {
    const Mat4 inPlace(1);
    if (!strokes.IsEmpty()) Add({.pass = Pass::Outline, .quads = &strokes}, {&inPlace, 1});
}

void DrawQueue::AddOutlineMask(const MeshData& mesh, std::span<const Mat4> pose) {
    if (!pose.empty()) _masks.push_back({&mesh, pose.front()});
}

void DrawQueue::MarkMasks() {
    for (Item& item : _items) {
        if (!item.mesh || !Silhouette::Includes(*item.mesh, *item.part)) continue;
        item.masksOutline = std::ranges::any_of(_masks, [&](const Mask& mask) {
            return mask.mesh == item.mesh && mask.pose == _matrices[item.firstMatrix];
        });
    }
}

void DrawQueue::Add(Item item, std::span<const Mat4> matrices) {
    if (std::isnan(item.distance)) return;
    item.firstMatrix = _matrices.size();
    item.matrixCount = matrices.size();
    _matrices.insert(_matrices.end(), matrices.begin(), matrices.end());
    _items.push_back(item);
}

DrawStats DrawQueue::Flush(GraphicsDevice& device, const Lighting& lighting, Omit omit) {
    const bool hasSky = _hasCamera && omit != Omit::ScreenAndSky;
    if (hasSky) _items.push_back({.pass = Pass::Sky});
    if (omit != Omit::Nothing) std::erase_if(_items, [](const Item& item) { return item.pass == Pass::Screen; });
    if (!_masks.empty()) MarkMasks();
    std::ranges::stable_sort(_items, {},
                             [](const Item& item) { return std::tuple(item.pass, item.order, item.distance); });

    const auto firstOnScreen = std::ranges::find(_items, Pass::Screen, &Item::pass);
    const std::span<const Item> world(_items.begin(), firstOnScreen), screen(firstOnScreen, _items.end());
    Cover cover(_view.size);
    for (const Item& item : screen) cover.Consider(*item.quads, _matrices[item.firstMatrix]);

    const Backdrop sky = cover.IsDimmed() ? Backdrop::DimmedSky : Backdrop::Sky;
    device.Begin(_view, lighting, hasSky ? sky : _hasCamera ? Backdrop::Transparent : Backdrop::NoWorld);
    for (const Rect& strip : cover.Surroundings()) {
        device.Confine(strip);
        Draw(world, device);
    }
    Draw(screen, device);
    device.End();
    return Count();
}

void DrawQueue::Draw(std::span<const Item> items, GraphicsDevice& device) const {
    std::optional<Pass> pass;
    for (const Item& item : items) {
        if (std::exchange(pass, item.pass) != item.pass) device.BeginPass(item.pass);
        const auto matrices = std::span(_matrices).subspan(item.firstMatrix, item.matrixCount);
        if (item.mesh) {
            device.DrawMesh(*item.mesh, *item.part, matrices, item.material, item.masksOutline);
        } else if (item.quads) {
            device.DrawQuads(*item.quads, matrices.front());
        } else {
            device.DrawSky();
        }
    }
}

DrawStats DrawQueue::Count() const {
    DrawStats stats;
    for (const Item& item : _items) {
        if (item.quads) {
            stats.draws += static_cast<int>(item.quads->Batches().size());
            stats.triangles += static_cast<int>(item.quads->Vertices().size() / 2);
        } else {
            stats.draws += 1;
            stats.triangles += item.mesh ? item.part->indexCount / 3 : 1;
        }
    }
    return stats;
}

}
