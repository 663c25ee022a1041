/*
 * Collects a picture's meshes and quads as items, sorts them and plays them to a `GraphicsDevice`,
 * leaving out much that would not show. The constructor asks the gates first, so `IsHidden` and
 * `SetSource` can answer while items are added. `Flush` then sorts, finds the cover and the blind,
 * draws the world around the cover, and draws the screen's layers over it. Items refer to matrices
 * and openings by index, since those vectors grow or are shared. `Flush` changes the items, so a
 * queue serves for one picture.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>

#include "platform/render/Cover.h"
#include "platform/render/DrawGate.h"
#include "platform/render/Material.h"
#include "platform/render/QuadList.h"
#include "platform/render/QuadTrimmer.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/render/mesh/Silhouette.h"
#include "platform/scene/LiveList.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

// The decal layer wins over a transparent material. An alpha just below 1 is enough to make a part
// blended.
Pass PassFor(const MeshPart& part, const Material* material) {
    if (part.layer == MeshLayer::Decal) return Pass::Decal;
    const bool seeThrough = material && (material->transparent || material->color.a < 1);
    return seeThrough || part.layer == MeshLayer::Blended ? Pass::Blended : Pass::Solid;
}

/// Joins rectangles that overlap into the one that holds both, until none overlap.
void JoinOverlapping(std::vector<Rect>& rects) {
    for (bool isJoined = true; isJoined;) {
        isJoined = false;
        for (auto a = rects.begin(); a != rects.end() && !isJoined; ++a) {
            const auto b = std::find_if(std::next(a), rects.end(), [&](const Rect& rect) { return a->Overlaps(rect); });
            if (b == rects.end()) continue;
            *a = {glm::min(a->min, b->min), glm::max(a->max, b->max)};
            // `a` stands before `b` and stays valid. The scan starts over because the grown
            // rectangle may now reach one that it missed before.
            rects.erase(b);
            isJoined = true;
        }
    }
}

}

// `_frustum` is built from `_view`, so `_view` must stay declared before it.
DrawQueue::DrawQueue(Vec2 size, const std::optional<Platform::View>& view, const Platform::Quality& quality)
    : _view(view.value_or(Platform::View{.size = size})),
      _quality(quality),
      _hasCamera(view.has_value()),
      _frustum(_view) {
    for (const DrawGate* gate : LiveList<DrawGate>::All()) {
        std::vector<Rect> pixels;
        if (gate->IsOpen(_view.eye)) {
            const std::span<const Bounds> openings = gate->Openings(_view.eye);
            // An open gate without openings restricts nothing, so it is listed nowhere.
            if (openings.empty()) continue;
            pixels = PixelsOf(openings);
        }
        // Either the gate is shut or its openings are all out of sight; both hide what it holds.
        if (pixels.empty()) {
            _closedGates.push_back(&gate->GetObject());
            _isSkyHidden = _isSkyHidden || gate->HoldsSky();
        } else if (pixels.front() != Rect{Vec2(0), _view.size}) {
            // The index of the entry that the next line appends. A gate whose opening fills the
            // screen gets no entry, since confining to it would change nothing.
            if (gate->HoldsSky()) _skyOpening = static_cast<int>(_openings.size());
            _openings.push_back({&gate->GetObject(), std::move(pixels)});
        }
    }
    // `IsHidden` searches this list by halves, which needs it sorted.
    std::ranges::sort(_closedGates);
}

std::vector<Rect> DrawQueue::PixelsOf(std::span<const Bounds> openings) const {
    const Rect screen{Vec2(0), _view.size};
    std::vector<Rect> seen;
    for (const Bounds& opening : openings) {
        if (!_frustum.Touches(opening)) continue;
        // Inside out, so that the first corner sets both ends.
        Rect pixels{Vec2(INFINITY), Vec2(-INFINITY)};
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of `corner` choose min or max for each axis: 5 is binary 101, so x and z
            // take the max and y the min.
            const Vec3 at = glm::mix(opening.min, opening.max, Vec3(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1));
            const Vec3 pixel = _view.Project(at);
            // An opening that reaches behind the eye may cover any part of the screen.
            if (pixel.z < _view.nearClip) return {screen};
            pixels = {glm::min(pixels.min, Vec2(pixel)), glm::max(pixels.max, Vec2(pixel))};
        }
        // Out to whole pixels, since the device confines to those.
        pixels = {glm::max(glm::floor(pixels.min), screen.min), glm::min(glm::ceil(pixels.max), screen.max)};
        // Drops an opening that has no pixels left once it is cut to the screen.
        if (pixels.min.x < pixels.max.x && pixels.min.y < pixels.max.y) seen.push_back(pixels);
    }
    // What shows through two openings at once must still be drawn there once.
    JoinOverlapping(seen);
    return seen;
}

bool DrawQueue::IsHidden(const Object& object) const {
    if (!_hasCamera) return true;
    // Climbs from the object to its root, so a closed gate at any height hides it, the gate's own
    // object included.
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        if (std::ranges::binary_search(_closedGates, at)) return true;
    }
    return false;
}

void DrawQueue::SetSource(const Object* object) {
    // Forgets the previous source first, so that an object under no such gate is drawn unconfined.
    _sourceOpening = -1;
    for (const Object* at = object; at && !_openings.empty(); at = at->Parent().Get()) {
        const auto opening = std::ranges::find(_openings, at, &Opening::gate);
        if (opening == _openings.end()) continue;
        // The nearest gate upwards decides; openings of gates further up are not combined with it.
        _sourceOpening = static_cast<int>(opening - _openings.begin());
        return;
    }
}

void DrawQueue::AddMesh(const MeshData& mesh, std::span<const Mat4> pose, const Material* material, int sortingOrder) {
    // A texture is made now, since making it may itself take a picture.
    if (material && material->texture) material->texture.Texture();
    // `pose` must hold at least one matrix, and the first one places the whole mesh.
    const float distance = Distance(TransformPoint(pose.front(), mesh.bounds.Center()), _view.eye);
    const float farSide = distance + Length(mesh.bounds.Size()) / 2;
    for (const MeshPart& part : mesh.parts) {
        // One ascending sort serves both directions. A solid mesh 10 away with a diagonal of 4
        // sorts at 12, while blended ones 10 and 20 away sort at -10 and -20, so the farther comes
        // first.
        const Pass pass = PassFor(part, material);
        // Solid things go near to far, a room after what stands in it, so that hidden pixels are never shaded.
        // The rest goes far to near.
        Add({pass, sortingOrder, pass == Pass::Solid ? farSide : -distance, &mesh, &part, material}, pose);
    }
}

// Sorted by the distance to the matrix's origin, not to the quads themselves.
void DrawQueue::AddWorld(const QuadList& quads, const Mat4& toWorld, int sortingOrder) {
    if (!_hasCamera || quads.IsEmpty()) return;
    Add({.pass = Pass::Blended,
         .order = sortingOrder,
         .distance = -Distance(Vec3(toWorld[3]), _view.eye),
         .quads = &quads},
        {&toWorld, 1});
}

// The distance stays 0, so lists of equal order keep the order in which they were added.
void DrawQueue::AddScreen(const QuadList& quads, const Mat4& toPixels, int sortingOrder) {
    if (!quads.IsEmpty()) Add({.pass = Pass::Screen, .order = sortingOrder, .quads = &quads}, {&toPixels, 1});
}

void DrawQueue::AddOutline(const QuadList& strokes) {
    const Mat4 inPlace(1);
    if (!strokes.IsEmpty()) Add({.pass = Pass::Outline, .quads = &strokes}, {&inPlace, 1});
}

void DrawQueue::AddOutlineMask(const MeshData& mesh, std::span<const Mat4> pose) {
    // Keeps the first matrix alone, which is the one that `MarkMasks` compares.
    if (!pose.empty()) _masks.push_back({&mesh, pose.front()});
}

// Runs at the flush, so a mask may be added before or after its mesh. The poses must match
// exactly, so both calls need the same matrix.
void DrawQueue::MarkMasks() {
    for (Item& item : _items) {
        if (!item.mesh || !Silhouette::Includes(*item.mesh, *item.part)) continue;
        item.masksOutline = std::ranges::any_of(_masks, [&](const Mask& mask) {
            return mask.mesh == item.mesh && mask.pose == _matrices[item.firstMatrix];
        });
    }
}

void DrawQueue::Add(Item item, std::span<const Mat4> matrices) {
    // A NaN has no place in an ordering, and the sort needs a consistent one.
    if (std::isnan(item.distance)) return;
    // The screen's layers lie over the world and are not bound by its gates.
    if (item.pass != Pass::Screen) item.opening = _sourceOpening;
    // Four vertices make a quad, so 12 vertices give an end of 3, which is exclusive.
    if (item.quads) item.endQuad = static_cast<int>(item.quads->Vertices().size() / 4);
    // An index, since a pointer would dangle once `_matrices` grows.
    item.firstMatrix = _matrices.size();
    item.matrixCount = matrices.size();
    _matrices.insert(_matrices.end(), matrices.begin(), matrices.end());
    _items.push_back(item);
}

DrawStats DrawQueue::Flush(GraphicsDevice& device, const Lighting& lighting, Omit omit) {
    const bool hasSky = _hasCamera && omit != Omit::ScreenAndSky && !_isSkyHidden;
    if (hasSky) _items.push_back({.pass = Pass::Sky, .opening = _skyOpening});
    if (omit != Omit::Nothing) std::erase_if(_items, [](const Item& item) { return item.pass == Pass::Screen; });
    if (!_masks.empty()) MarkMasks();
    // Stable, so that items with equal keys do not swap places between pictures.
    std::ranges::stable_sort(_items, {},
                             [](const Item& item) { return std::tuple(item.pass, item.order, item.distance); });

    // Counted before any item is split or trimmed, as `Count` takes whole lists and would count a
    // split one twice.
    const DrawStats stats = Count();
    // All from the first screen item on is treated as the screen's, so that pass must sort last.
    // Without one this is the end, and the cover stays empty.
    const auto worldEnd = static_cast<size_t>(std::ranges::find(_items, Pass::Screen, &Item::pass) - _items.begin());
    Cover cover(_view.size);
    for (size_t i = worldEnd; i < _items.size(); ++i) {
        // The same numbering as the cover's own count, by which `SplitAt` finds a list again.
        _items[i].list = i - worldEnd;
        cover.Consider(*_items[i].quads, _matrices[_items[i].firstMatrix]);
    }
    // The blind is left out, and all that it lies over is drawn as it shows through it.
    const std::optional<Cover::Blind>& blind = cover.LastBlind();
    if (blind) {
        const size_t blindAt = SplitAt(blind->place);
        // Drops the blind from its item. With quads 0 to 4 and the blind at 2, the items now draw
        // 0 to 1 and 3 to 4.
        ++_items[blindAt].firstQuad;
        for (size_t i = 0; i < blindAt; ++i) _items[i].isUnderBlind = true;
    }
    // The screen's layers under the cover are as hidden as the world: the list that holds it is cut in two there.
    const auto place = cover.Where();
    // The cover is opaque and the blind is not, so the quad dropped above is never the one sought
    // here. Splits insert behind `worldEnd`, which therefore still holds.
    const size_t underEnd = place ? SplitAt(*place) : worldEnd;
    // Taken after the last split, since an insertion may move the items.
    const std::span<const Item> items(_items);
    const auto world = items.first(worldEnd), under = items.subspan(worldEnd, underEnd - worldEnd),
               over = items.subspan(underEnd);

    // A sky seen through openings alone does not fill the picture, so it cannot be the backdrop.
    const bool isSkyEverywhere = hasSky && _skyOpening < 0;
    const Backdrop backdrop = isSkyEverywhere ? Backdrop::Sky : _hasCamera ? Backdrop::Transparent : Backdrop::NoWorld;
    device.Begin(_view, lighting, backdrop, cover.IsDimmed(), blind ? std::optional(blind->color) : std::nullopt,
                 _quality, omit == Omit::Nothing);
    const std::vector<Rect> strips = cover.Surroundings();
    for (const Rect& strip : strips) {
        device.Confine(strip);
        Draw(world, device, strip);
    }
    device.BeginPass(Pass::Screen);
    // While the device fills in the world's last portion: what the screen's own opaque quads hide of the layers under
    // them is cut away, from the top down.
    QuadTrimmer trimmer;
    // From the last item down, so that the trimmer knows what lies above a list before it cuts
    // that list.
    for (size_t i = _items.size(); i-- > worldEnd;) {
        Item& item = _items[i];
        auto shown = trimmer.Take(*item.quads, item.firstQuad, item.endQuad, _matrices[item.firstMatrix]);
        if (!shown) continue;
        // A deque keeps its elements in place as it grows at the end, so earlier items' pointers
        // stay good.
        item.quads = &_trimmed.emplace_back(std::move(*shown));
        // The trimmed list holds just this item's share, so its range starts again at 0.
        item.firstQuad = 0;
        item.endQuad = static_cast<int>(item.quads->Vertices().size() / 4);
    }
    if (!under.empty()) {
        for (const Rect& strip : strips) {
            device.Confine(strip);
            for (const Item& item : under) Draw(item, device);
        }
        // The cover and what lies over it may reach beyond the last strip.
        device.Confine({Vec2(0), _view.size});
    }
    for (const Item& item : over) Draw(item, device);
    device.End();
    return stats;
}

void DrawQueue::Draw(std::span<const Item> items, GraphicsDevice& device, const Rect& strip) const {
    std::optional<Pass> pass;
    bool isConfined = false;
    for (const Item& item : items) {
        // `pass` starts empty, so the first item begins its pass in each strip anew.
        if (std::exchange(pass, item.pass) != item.pass) device.BeginPass(item.pass);
        if (item.opening < 0) {
            // Widens back to the strip only if an item before it was confined to openings.
            if (std::exchange(isConfined, false)) device.Confine(strip);
            Draw(item, device);
            continue;
        }
        isConfined = true;
        // Drawn once for each opening within the strip. As these do not overlap, a see-through
        // item never blends twice over a pixel.
        for (const Rect& opening : _openings[static_cast<std::size_t>(item.opening)].pixels) {
            const Rect pixels{glm::max(strip.min, opening.min), glm::min(strip.max, opening.max)};
            if (pixels.min.x >= pixels.max.x || pixels.min.y >= pixels.max.y) continue;
            device.Confine(pixels);
            Draw(item, device);
        }
    }
}

void DrawQueue::Draw(const Item& item, GraphicsDevice& device) const {
    device.SetUnderBlind(item.isUnderBlind);
    const auto matrices = std::span(_matrices).subspan(item.firstMatrix, item.matrixCount);
    if (item.mesh) {
        device.DrawMesh(*item.mesh, *item.part, matrices, item.material, item.masksOutline);
    } else if (item.quads) {
        device.DrawQuads(*item.quads, matrices.front(), item.firstQuad, item.endQuad);
    } else {
        // An item with neither a mesh nor quads is the sky.
        device.DrawSky();
    }
}

// Some item must hold the quad, since the result of the search is used unchecked.
size_t DrawQueue::SplitAt(const Cover::Place& place) {
    const auto holder = std::ranges::find_if(_items, [&](const Item& item) {
        return item.pass == Pass::Screen && item.list == place.list && item.firstQuad <= place.quad &&
               place.quad < item.endQuad;
    });
    const auto at = static_cast<size_t>(holder - _items.begin());
    if (place.quad == holder->firstQuad) return at;
    // Copied first, as the insertion below invalidates `holder`.
    Item over = *holder;
    // An item of quads 0 to 8, end exclusive, split at 3 becomes 0 to 3 and 3 to 8. Both keep the
    // same list number and matrix, and the second one's index is returned.
    holder->endQuad = over.firstQuad = place.quad;
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at + 1), over);
    return at + 1;
}

DrawStats DrawQueue::Count() const {
    DrawStats stats;
    for (const Item& item : _items) {
        if (item.quads) {
            stats.draws += static_cast<int>(item.quads->Batches().size());
            // Four vertices make two triangles, hence half the vertices.
            stats.triangles += static_cast<int>(item.quads->Vertices().size() / 2);
        } else {
            stats.draws += 1;
            // The sky counts as one triangle.
            stats.triangles += item.mesh ? item.part->indexCount / 3 : 1;
        }
    }
    return stats;
}

}
