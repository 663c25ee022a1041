/*
 * Implements the vector, angle and rotation helpers on top of glm, taking and giving degrees while
 * the trigonometry inside runs in radians. Directions pass through one normalizing helper that
 * gives an exact zero for a vector too short, and the rotation builders test for that zero and
 * fall back to no rotation. Rotations are expected to be of unit length, and the blends normalize
 * their results to keep them so.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Platform {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5F;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = Length(v);
    return length > SHORTEST_DIRECTION ? v / length : Vector(0);
}

float WithinOneTurn(float radians) {
    // Rounding noise just below zero must not read as almost a full turn.
    constexpr float NOISE = 1e-3F;
    const float degrees = Degrees(radians);
    // -90 becomes 270, while -0.0005 becomes 0.
    return degrees < -NOISE ? degrees + 360 : std::max(0.0F, degrees);
}

}

bool Approximately(float a, float b) {
    constexpr float SMALLEST = 8 * std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the larger value; the tiny floor lets two zeros compare as equal
    // under the strict `<`.
    return std::abs(b - a) < std::max(1e-6F * std::max(std::abs(a), std::abs(b)), SMALLEST);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // A negative step moves away from the target, so the zero test is what then prevents a
    // division by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

// From 350 to 10 the difference is -340, whose remainder to the nearest full turn is 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0F); }

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

Quat Euler(Vec3 degrees) {
    // The rightmost factor acts first.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * RIGHT;
    const Vec3 forward = rotation * FORWARD;
    const float level = Length(Flattened(forward));
    const float pitch = WithinOneTurn(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4F) return {pitch, WithinOneTurn(std::atan2(-right.z, right.x)), 0};
    // The heights of the right and up axes are the sine and cosine of the roll, both scaled by the
    // cosine of the pitch, which cancels out.
    return {pitch, WithinOneTurn(std::atan2(forward.x, forward.z)),
            WithinOneTurn(std::atan2(right.y, (rotation * UP).y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NO_ROTATION : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NO_ROTATION;
    Vec3 right = Normalized(Cross(up, forward));
    // `up` is parallel to `forward` or zero, so any axis clearly off `forward` will do.
    if (right == Vec3(0)) right = std::abs(forward.x) < 0.9F ? RIGHT : FORWARD;
    up = Normalized(Cross(forward, right));
    // The first column is computed anew because a fallback `right` need not be perpendicular to
    // `forward`.
    return glm::quat_cast(glm::mat3(Cross(up, forward), up, forward));
}

// The conjugate equals the inverse only at unit length.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w keeps the angle
    // within 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float Angle(Vec3 a, Vec3 b) { return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b))); }

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
Quat SlerpUnclamped(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }
Quat Lerp(Quat from, Quat to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Quat LerpUnclamped(Quat from, Quat to, float t) {
    // Flips to the equivalent quaternion on the near side, so that the blend takes the shorter
    // way.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - t) + to * t);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, t is a third. A negative limit clamps to 0 and stays
    // at `from`.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}
