#pragma once

#include <array>

#include "content/animations/Gait.h"
#include "content/people/Anatomy.h"
#include "content/people/Look.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace Platform {
class Animator;
class NavAgent;
}

namespace Orvanstead::Content {

/// Shows a person. The animator's clips give the gesture; the walk, the breath, the blink and the glance are added to
/// it here. All of that is worked out only for a frame in which the person is drawn.
class Figure final : public Renderer {
public:
    /// The animator's first state, to which every gesture returns.
    static constexpr const char* IDLE = "Idle";

    /// Puts a figure on the object, with the agent that walks it and an animator that has only `IDLE`.
    static Figure& AddTo(Object& object, const Look& look, float walkingSpeed);

    Figure(const Look& look, Platform::Animator& animator, NavAgent& agent);

    Platform::Animator& Animator() const { return *_animator; }
    NavAgent& Agent() const { return *_agent; }

    /// For the animator's clips.
    void BlendToward(const Pose& pose, float weight) { _gesture = Blend(_gesture, pose, weight); }
    /// Shows the mesh in the right hand while `holder` is active. `holder` itself stays where it is.
    void Hold(Object& holder, Mesh mesh);

    void Submit(DrawQueue& queue) override;

private:
    void Refresh();
    void Enliven(Pose& pose, float time) const;
    /// The pitch and yaw of what has caught the figure's eye.
    Vec2 Interest(float time) const;

    Look _look;
    Ref<Platform::Animator> _animator;
    Ref<NavAgent> _agent;
    Ref<Object> _grip;
    /// By `Detail`.
    std::array<Mesh, 3> _meshes;

    Pose _gesture;
    Gait _gait;
    Vec2 _gaze{0};
    double _posedAt = -1;
    std::array<Mat4, Anatomy::JOINT_COUNT> _joints;
};

}
