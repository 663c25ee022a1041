#pragma once

#include <array>

#include "content/animations/Pose.h"
#include "content/people/Anatomy.h"

namespace Orvanstead::Content {

class Gait;
struct Look;

/// Where a pose puts every joint, in the figure's own space.
class Skeleton {
public:
    /// `glance` turns the eyes within the head, by a pitch and a yaw.
    Skeleton(const Look& look, const Pose& pose, const Gait& gait, Vec2 glance);

    const std::array<Mat4, Anatomy::JOINT_COUNT>& Joints() const { return _joints; }
    Vec3 RightHand() const { return EndOf(Anatomy::RIGHT_FOREARM, Anatomy::ARM_BONE); }

private:
    Vec3 EndOf(int joint, float length) const { return TransformPoint(_joints[joint], FORWARD * length); }
    void Reach(int upperJoint, Vec3 root, Vec3 target, float bone, Vec3 bendToward);
    void PlaceLeg(int thigh, Vec3 socket, Vec3 sole);
    void PlaceFace(const Pose& pose, Vec2 glance);

    std::array<Mat4, Anatomy::JOINT_COUNT> _joints;
};

}
