#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"

namespace Platform {

/// Lets its object fall and tumble, in the shape of the object's first collider. Solid colliders and other bodies stop
/// it; characters walk through it.
class RigidBody final : public Behaviour {
public:
    struct Setup {
        float mass = 1;
        bool isKinematic = false;
    };

    explicit RigidBody(Setup setup);
    ~RigidBody() override;

    /// A kinematic body stays where it is put. Becoming one ends all motion.
    bool IsKinematic() const { return _setup.isKinematic; }
    void SetKinematic(bool isKinematic);

    Vec3 Velocity() const;
    /// Ignored unless the body is live and free to fall.
    void AddVelocity(Vec3 change);
    bool IsAtRest() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    struct Motion;

    void Refresh();
    /// Starts anew from wherever someone else has put the object.
    void FollowIfMoved();

    Setup _setup;
    std::unique_ptr<Motion> _motion;
};

}
