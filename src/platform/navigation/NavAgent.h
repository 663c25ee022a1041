#pragma once

#include <memory>
#include <span>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

class PathFollower;

/// Walks its object across the navigation mesh. Agents veer round each other and round `NavObstacle`s, but are never
/// held up.
class NavAgent final : public Component {
public:
    struct Setup {
        float speed = 2;
        float acceleration = 8;
        /// Degrees a second.
        float angularSpeed = 360;
        /// The room that others try to leave it.
        float radius = 0.3F;
    };

    explicit NavAgent(Setup setup);
    ~NavAgent() override;

    /// The target is clamped to the mesh and reached exactly. The path is planned in this frame's agent step.
    void SetDestination(Vec3 target);
    Vec3 Destination() const { return _destination; }
    void ResetPath();

    bool IsPathPending() const { return _walk == Walk::Pending; }
    /// Stays true for one frame after the arrival, so that even the longest frame cannot skip the end of a walk.
    bool HasPath() const { return _walk == Walk::Underway || _walk == Walk::Arrived; }
    /// Along the path: infinite while that is pending, and 0 without one.
    float RemainingDistance() const;
    Vec3 DesiredVelocity() const { return _desiredVelocity; }
    Vec3 Velocity() const { return Normalized(_desiredVelocity) * _currentSpeed; }

    /// A stopped agent keeps its path.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped) { _isStopped = isStopped; }
    float Speed() const { return _setup.speed; }
    float Radius() const { return _setup.radius; }
    void SetSpeed(float speed) { _setup.speed = speed; }
    /// Whether the agent moves its object, and whether it turns it the way it walks. Both start out true.
    void SetUpdatePosition(bool isOn) { _updatesPosition = isOn; }
    void SetUpdateRotation(bool isOn) { _updatesRotation = isOn; }

    /// The frame loop's agent step.
    static void StepAll();
    /// The live ones, oldest first.
    static std::span<NavAgent* const> All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Walk { None, Pending, Underway, Arrived };

    void Locate();
    void StandStill();
    void Step(float delta);
    bool KeepPlanFresh();
    float WantedSidestep() const;
    /// A firm obstacle stands right ahead.
    bool IsHeldUp() const;
    /// How much to veer from one at that offset, of that radius, going that way.
    float SidestepFrom(Vec3 offset, float radius, Vec3 velocity, float sight) const;
    void Show(float delta);

    Setup _setup;
    std::unique_ptr<PathFollower> _path;
    Walk _walk = Walk::None;
    Vec3 _destination{0};
    /// Where the agent last saw or put its object.
    Vec3 _position{0};
    Vec3 _desiredVelocity{0};
    float _currentSpeed = 0;
    float _sidestep = 0;
    bool _isStopped = false;
    bool _updatesPosition = true;
    bool _updatesRotation = true;
};

}
