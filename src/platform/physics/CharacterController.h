#pragma once

#include "platform/physics/Collider.h"

namespace Platform {

/// An upright capsule standing on its object's position, which solid colliders stop and triggers sense.
class CharacterController final : public Collider {
public:
    struct Setup {
        float radius = 0.3F;
        float height = 1.7F;
        /// The highest edge that it walks up; less than the radius.
        float stepHeight = 0.22F;
    };

    explicit CharacterController(Setup setup);

    /// Goes as far as it can, sliding along what is in the way. Does nothing unless live.
    void Move(Vec3 motion);
    /// Whether the latest `Move` ended standing on something.
    bool IsGrounded() const { return _isGrounded; }

private:
    /// False when that would wedge it between two things: it then stays where it last fitted.
    bool Advance(PlacedShape& capsule, Vec3 stride);
    /// False when the capsule could not be got clear of everything.
    bool PushOut(PlacedShape& capsule);
    bool Fits(Vec3 center) const;
    bool IsFooting(const PlacedShape& capsule, const Separation& contact) const;
    Vec3 WayOut(const PlacedShape& capsule, const Separation& contact) const;

    float _stepHeight;
    bool _isGrounded = false;
};

}
