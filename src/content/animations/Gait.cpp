#include "content/animations/Gait.h"

#include <algorithm>
#include <cmath>

namespace Orvanstead::Content {
namespace {

/// The ground covered by two full steps, and the share of that for which each foot is planted.
constexpr float STRIDE = 1.08F;
constexpr float PLANTED = 0.46F;
constexpr float FULL_STRIDE_SPEED = 1.1F;
constexpr float EFFORT_RATE = 6;
/// Keeps the feet from whirring as the steps shrink to nothing.
constexpr float SHORTEST_STRIDE = 0.2F;
constexpr float FOOT_LIFT = 0.12F;

}

void Gait::Advance(Vec3 velocity, float seconds) {
    const float speed = Length(velocity);
    if (speed > 0) _direction = velocity / speed;
    _effort = MoveTowards(_effort, Clamp01(speed / FULL_STRIDE_SPEED), EFFORT_RATE * seconds);
    _phase = std::fmod(_phase + speed * seconds / std::max(STRIDE * _effort, SHORTEST_STRIDE), 1.0F);
}

float Gait::Swing() const { return _effort * std::cos(2 * PI * _phase); }

Vec3 Gait::Step(float phase) const {
    const Vec3 ahead = _direction * (STRIDE * PLANTED / 2 * _effort);
    if (phase < PLANTED) return Lerp(ahead, -ahead, phase / PLANTED);
    const float swung = InverseLerp(PLANTED, 1, phase);
    return Lerp(-ahead, ahead, SmoothStep(swung)) + UP * (FOOT_LIFT * _effort * std::sin(PI * swung));
}

void Gait::Apply(Pose& pose) const {
    pose.rightFoot += Step(_phase);
    pose.leftFoot += Step(std::fmod(_phase + 0.5F, 1.0F));

    const float swing = Swing();
    const float sway = _effort * std::sin(2 * PI * _phase);
    // The hips sink as the feet part, which is what lets both reach the floor.
    pose.shift += Vec3(0.012F * sway, -0.054F * swing * swing, 0);
    pose.trunk += Vec3(5 * _effort, 7 * swing, -2 * sway);
    pose.head += Vec3(-4 * _effort, -6 * swing, 3 * sway);
    const auto armSwing = [this](float ahead) {
        return Vec3(0, 0.05F * _effort + 0.07F * std::max(ahead, 0.0F), 0.2F * ahead);
    };
    pose.leftHand += armSwing(swing);
    pose.rightHand += armSwing(-swing);
}

}
