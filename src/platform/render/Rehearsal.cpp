#include "platform/render/Rehearsal.h"

#include <algorithm>
#include <bit>
#include <set>

#include "platform/render/DrawQueue.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gles/StillWorld.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/scene/World.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"

namespace Platform {
namespace {

/// Shrinks what is drawn to a point, so that it costs no pixels.
const Mat4 VANISHING = Compose(FORWARD, NO_ROTATION, Vec3(0));
/// The same, for a copy that masks an outline.
const Mat4 VANISHING_MASK = Compose(2.0F * FORWARD, NO_ROTATION, Vec3(0));
/// Both again beyond where the haze begins, though within sight, since what lies in the haze has programs of its own.
const Mat4 VANISHING_AFAR = Compose(90.0F * FORWARD, NO_ROTATION, Vec3(0));
const Mat4 VANISHING_AFAR_MASK = Compose(91.0F * FORWARD, NO_ROTATION, Vec3(0));
/// Small and just ahead, for quads in the world: all of them lie over one another, a layer that is worth a picture.
const Mat4 AHEAD = Compose(2.0F * FORWARD, NO_ROTATION, Vec3(0.05F));

void LoadIcons() {
    for (const std::string& file : Files::FilesIn(Assets::Path("icons"))) {
        const std::string name = file.substr(file.rfind('/') + 1);
        Sprite::Load("Icons/" + name.substr(0, name.rfind('.')));
    }
}

/// Whether no earlier call was given the same. Drawing one of each kind is enough for the shaders' sake, and copies
/// of everything on the device would cost much memory.
template <class... Traits>
bool IsFirstOfItsKind(Traits... traits) {
    static std::set<std::tuple<Traits...>> seen;
    return seen.emplace(traits...).second;
}

/// People come later, but need not be at hand for their shaders to be.
void SubmitPuppet(DrawQueue& queue) {
    static const Mesh PUPPET(
        [](MeshBuilder& b) { b.Block(Vec3(0), Vec3(1), Color::White()).Shadow(Vec3(0), Vec2(1)); });
    const std::array pose{VANISHING, VANISHING}, afar{VANISHING_AFAR, VANISHING_AFAR};
    queue.AddMesh(PUPPET.Data(), pose);
    queue.AddMesh(PUPPET.Data(), afar);
}

/// Enough that stands still for a software renderer to make a picture of the world's still meshes in the rounds that
/// draw three frames, which draws everything else into a picture of another kind, and puts it back with a program of
/// its own.
void SubmitStillBulk(DrawQueue& queue) {
    static const Mesh BULK([](MeshBuilder& b) {
        for (int panel = 0; panel <= StillWorld::WORTHWHILE_TRIANGLES / 2; ++panel)
            b.Panel(Vec3(0), Vec2(1), Color::White());
    });
    queue.AddMesh(BULK.Data(), {&VANISHING, 1});
}

}

void Rehearsal::ChooseModels() {
    _models.emplace();
    for (const Ref<MeshRenderer>& renderer : World::FindAll<MeshRenderer>()) {
        const MeshData& mesh = renderer->Mesh().Data();
        const Material* const material = renderer->SharedMaterial().get();
        const auto isNew = [&](const MeshPart& part) {
            const Pattern pattern = part.pattern.value_or(Pattern());
            return IsFirstOfItsKind(part.layer, part.pattern.has_value(), pattern.alternate, pattern.dot > 0,
                                    material && material->texture, material && material->transparent);
        };
        if (std::ranges::count_if(mesh.parts, isNew) > 0) _models->push_back({&mesh, material});
    }
}

void Rehearsal::SubmitModels(DrawQueue& queue) const {
    for (const auto& [mesh, material] : *_models) {
        for (const auto& [plain, masking] :
             {std::pair(&VANISHING, &VANISHING_MASK), {&VANISHING_AFAR, &VANISHING_AFAR_MASK}}) {
            queue.AddMesh(*mesh, {plain, 1}, material);
            queue.AddMesh(*mesh, {masking, 1}, material);
            queue.AddOutlineMask(*mesh, {masking, 1});
        }
    }
}

void Rehearsal::Add(QuadList::Style style) {
    const Texture& texture = style.texture ? *style.texture : *Texture::White();
    const auto isPowerOfTwo = [](unsigned side) { return std::has_single_bit(side); };
    if (!IsFirstOfItsKind(&texture == Texture::White().get(), style.distanceField, texture.Sampling().mipmaps,
                          isPowerOfTwo(texture.Width()), isPowerOfTwo(texture.Height())))
        return;
    _quads.SetStyle(style);
    _quads.Add(Vec3(0), RIGHT, UP, Color::White());
    // Masked too, as a list in the world may be.
    style.clip = Rect{-Vec2(1), Vec2(1)};
    _quads.SetStyle(std::move(style));
    _quads.Add(Vec3(0), RIGHT, UP, Color::White());
}

void Rehearsal::Submit(DrawQueue& queue) {
    if (!_models) ChooseModels();
    SubmitModels(queue);
    SubmitPuppet(queue);
    SubmitStillBulk(queue);

    LoadIcons();
    for (const Sprite& sprite : Sprite::Registered()) Add({.texture = sprite.Texture()});
    Add({.texture = Sprite::SoftDot().Texture()});
    Add({.texture = Sprite::Glint().Texture()});
    Add({});
    queue.AddWorld(_quads, AHEAD, 0);
    queue.AddScreen(_quads, VANISHING, 0);

    static const QuadList STROKE = [] {
        QuadList stroke;
        stroke.SetStyle({.rim = Color::White()});
        stroke.Add(FORWARD, Vec3(0), Vec3(0), Color::White());
        return stroke;
    }();
    queue.AddOutline(STROKE);
}

}
