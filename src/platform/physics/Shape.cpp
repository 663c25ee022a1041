#include "platform/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr float TOUCHING = 1e-4F;
constexpr int MAX_REFINEMENTS = 16;

/// How far the inner box extends from its centre along a direction.
float CoreReach(const Shape& shape, const Quat& rotation, Vec3 direction) {
    return Dot(glm::abs(glm::conjugate(rotation) * direction), shape.halfExtents);
}

/// The inner boxes themselves meet: the way out is through the nearest face of the second.
Separation ThroughNearestFace(const PlacedShape& first, const PlacedShape& second) {
    Separation best{-INFINITY, {}, {}};
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 normal(0);
        normal[axis] = 1;
        normal = second.rotation * normal;
        const float offset = Dot(first.center - second.center, normal);
        if (offset < 0) normal = -normal;

        const float toFace = second.halfExtents[axis] + second.radius - std::abs(offset);
        const float gap = -toFace - CoreReach(first, first.rotation, normal) - first.radius;
        if (gap > best.gap) best = {gap, normal, first.center + normal * toFace};
    }
    return best;
}

}

Shape Shape::Capsule(float radius, float height) { return {Vec3(0, std::max(0.0F, height / 2 - radius), 0), radius}; }

Bounds PlacedShape::Extent() const {
    const Vec3 reach = glm::abs(rotation * RIGHT) * halfExtents.x + glm::abs(rotation * UP) * halfExtents.y +
                       glm::abs(rotation * FORWARD) * halfExtents.z + radius;
    return {center - reach, center + reach};
}

Vec3 PlacedShape::ClosestOnCore(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    return center + rotation * glm::clamp(local, -halfExtents, halfExtents);
}

bool PlacedShape::Contains(Vec3 point) const { return Distance(point, ClosestOnCore(point)) <= radius + TOUCHING; }

Separation Separate(const PlacedShape& first, const PlacedShape& second) {
    // Projecting back and forth between two convex sets closes in on their nearest points; for
    // upright shapes it is there after one round.
    Vec3 onSecond = second.ClosestOnCore(first.center);
    Vec3 onFirst = first.ClosestOnCore(onSecond);
    for (int round = 0; round < MAX_REFINEMENTS; ++round) {
        const Vec3 nearer = second.ClosestOnCore(onFirst);
        if (Distance(nearer, onSecond) < TOUCHING) break;
        onSecond = nearer;
        onFirst = first.ClosestOnCore(onSecond);
    }

    const float distance = Distance(onFirst, onSecond);
    if (distance < 10 * TOUCHING) return ThroughNearestFace(first, second);
    const Vec3 normal = (onFirst - onSecond) / distance;
    return {distance - first.radius - second.radius, normal, onSecond + normal * second.radius};
}

}
