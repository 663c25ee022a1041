/*
 * Keeps the mesh's boxes in step with the scene. Anything that may alter a source's box queues it
 * once in `changed`; SubmitChanges then works out each queued box afresh and replaces the one in
 * the TiledMesh only if it differs. `_submitted` remembers exactly what the mesh holds for this
 * source.
 */
#include "platform/navigation/NavSource.h"

#include <cmath>

#include "platform/navigation/NavVariant.h"
#include "platform/navigation/TiledMesh.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

std::vector<Ref<NavSource>> changed;

// Whole units make boxes exactly comparable, so a move too small to alter any rounded value causes
// no rebake.
int Units(float metres) { return static_cast<int>(std::lround(metres / NavBox::UNIT)); }

// Being inactive is not enough: the inactive object itself must carry a NavVariant. Ancestors are
// searched up to the root.
bool IsInUnusedVariant(const Object& object) {
    if (!object.IsActiveSelf() && object.Get<NavVariant>()) return true;
    return object.Parent() && IsInUnusedVariant(*object.Parent());
}

}

// A source counts before its object has ever been active, so it cannot wait for the creation hooks.
NavSource::NavSource(Setup setup) : _setup(setup) { NoteChange(); }

NavSource::~NavSource() {
    if (_submitted) TiledMesh::Instance().Remove(*_submitted);
}

void NavSource::NoteChange() {
    // The flag keeps a source from being queued twice before Submit clears it.
    if (!std::exchange(_hasChanged, true)) changed.emplace_back(this);
}

void NavSource::SubmitChanges() {
    for (const Ref<Object>& variant : NavVariant::TakeSwitched()) {
        // Inactive children are included, since a variant just switched off must have its boxes
        // taken out.
        for (const auto& source : variant->GetAllInChildren<NavSource>(Search::IncludeInactive)) source->NoteChange();
    }
    for (const Ref<NavSource>& source : std::exchange(changed, {})) {
        // A source may have been destroyed while queued; its destructor has then already removed
        // its box.
        if (source) source->Submit();
    }
}

void NavSource::Submit() {
    _hasChanged = false;
    const auto box = CurrentBox();
    if (box == _submitted) return;
    // The mesh is given the old box as it was added, not the current one, which has changed by
    // now.
    if (_submitted) TiledMesh::Instance().Remove(*_submitted);
    if (box) TiledMesh::Instance().Add(*box);
    _submitted = box;
}

std::optional<NavBox> NavSource::CurrentBox() const {
    const Object& object = GetObject();
    if (IsInUnusedVariant(object)) return std::nullopt;

    const Vec3 center = object.TransformPoint(_setup.center);
    // A mirrored object has a negative scale, which would otherwise put the bottom above the top.
    const Vec3 half = glm::abs(_setup.size * object.WorldScale()) / 2.0F;
    const Vec3 axis = Euler(0, object.EulerAngles().y, 0) * RIGHT;
    return NavBox{.isObstacle = _setup.isObstacle,
                  .x = Units(center.x),
                  .z = Units(center.z),
                  .halfX = Units(half.x),
                  .halfZ = Units(half.z),
                  .bottom = Units(center.y - half.y),
                  .top = Units(center.y + half.y),
                  .axisX = Units(axis.x),
                  .axisZ = Units(axis.z)};
}

}
