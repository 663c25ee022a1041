#pragma once

#include "platform/core/Geometry.h"

namespace Platform {

/// Every point within `radius` of a box. A box, a sphere and a capsule are all of this one form, so
/// that one closest-point search serves every pair of them.
struct Shape {
    Vec3 halfExtents{0.5F};
    float radius = 0;

    static Shape Box(Vec3 size) { return {size / 2.0F, 0}; }
    static Shape Sphere(float radius) { return {Vec3(0), radius}; }
    /// Upright; `height` is from tip to tip.
    static Shape Capsule(float radius, float height);

    bool operator==(const Shape&) const = default;
};

/// A shape at its place in the world.
struct PlacedShape : Shape {
    Vec3 center{0};
    Quat rotation = NO_ROTATION;

    Bounds Extent() const;
    /// The point of the inner box that is nearest to `point`.
    Vec3 ClosestOnCore(Vec3 point) const;
    bool Contains(Vec3 point) const;
};

/// How two shapes lie to each other.
struct Separation {
    /// The distance between the surfaces; negative by the depth of an overlap.
    float gap;
    /// The way in which the first shape gets clear of the second.
    Vec3 normal;
    /// On the second shape's surface.
    Vec3 point;
};

Separation Separate(const PlacedShape& first, const PlacedShape& second);

}
