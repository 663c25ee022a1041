#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"

namespace Platform {
namespace {

constexpr float OVERLAP_TOLERANCE = 1e-4F;
/// Something this close under the feet still counts as ground.
constexpr float GROUND_REACH = 0.005F;
constexpr float LONGEST_MOVE = 50;
/// Even a capsule of no width advances in steps, of this much at the least.
constexpr float SHORTEST_STRIDE = 0.01F;
constexpr int MAX_PUSHES = 16;

}

CharacterController::CharacterController(Setup setup)
    : Collider({Shape::Capsule(setup.radius, setup.height), UP * (setup.height / 2), ColliderRole::Visitor}),
      _stepHeight(setup.stepHeight) {}

// The capsule advances by less than its radius at a time and is pushed back out of whatever it has entered. So it
// cannot pass through anything, however thin, and what is left of a stride is the slide along the wall.
void CharacterController::Move(Vec3 motion) {
    if (!IsLive() || !std::isfinite(Length(motion))) return;
    motion = glm::clamp(motion, -LONGEST_MOVE, LONGEST_MOVE);
    PlacedShape capsule = Placed();
    const Vec3 start = capsule.center;
    const int strides = 1 + static_cast<int>(Length(motion) / std::max(capsule.radius / 2, SHORTEST_STRIDE));

    const Vec3 stride = motion / static_cast<float>(strides);
    for (int i = 0; i < strides; ++i) {
        if (Advance(capsule, stride)) continue;
        // Fallen into a gap that is too narrow, it stands on the gap's edges and can still walk off.
        Advance(capsule, Flattened(stride));
        if (!Advance(capsule, UP * stride.y)) _isGrounded = stride.y < 0;
        break;
    }
    GetObject().SetPosition(GetObject().Position() + (capsule.center - start));
}

bool CharacterController::Advance(PlacedShape& capsule, Vec3 stride) {
    const Vec3 before = capsule.center;
    capsule.center += stride;
    if (PushOut(capsule) || !Fits(before)) return true;
    capsule.center = before;
    return false;
}

bool CharacterController::PushOut(PlacedShape& capsule) {
    const Bounds extent = capsule.Extent();
    const Bounds around{extent.min - capsule.radius, extent.max + capsule.radius};
    const auto& solids = PhysicsWorld::Instance().Overlapping(around, PhysicsWorld::SOLID);

    // The deepest first: where two pieces of wall join, that also clears the other's corner, which would push sideways.
    for (int push = 0; push < MAX_PUSHES; ++push) {
        Separation deepest{0, {}, {}};
        _isGrounded = false;
        for (const auto& solid : solids) {
            const Separation contact = Separate(capsule, *solid.shape);
            _isGrounded = _isGrounded || (contact.gap < GROUND_REACH && IsFooting(capsule, contact));
            if (contact.gap < deepest.gap) deepest = contact;
        }
        if (deepest.gap > -OVERLAP_TOLERANCE) return true;
        capsule.center += WayOut(capsule, deepest);
    }
    return false;
}

bool CharacterController::Fits(Vec3 center) const {
    PlacedShape capsule = Placed();
    capsule.center = center;
    const auto& solids = PhysicsWorld::Instance().Overlapping(capsule.Extent(), PhysicsWorld::SOLID);
    return std::ranges::all_of(solids,
                               [&](auto& solid) { return Separate(capsule, *solid.shape).gap > -GROUND_REACH; });
}

bool CharacterController::IsFooting(const PlacedShape& capsule, const Separation& contact) const {
    return contact.normal.y >= 1 - _stepHeight / capsule.radius;
}

Vec3 CharacterController::WayOut(const PlacedShape& capsule, const Separation& contact) const {
    if (!IsFooting(capsule, contact)) return contact.normal * -contact.gap;

    // Straight up, until the round foot rests on the point: it climbs low edges and does not slip off them.
    const Vec3 foot = capsule.center - UP * capsule.halfExtents.y;
    const float aside = SqrLength(Flattened(contact.point - foot));
    return UP * (contact.point.y + std::sqrt(std::max(0.0F, capsule.radius * capsule.radius - aside)) - foot.y);
}

}
