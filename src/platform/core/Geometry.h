#pragma once

#include <algorithm>

#include "platform/core/Math.h"

namespace Platform {

/// On the screen, the origin is bottom left.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    /// None for a rectangle turned inside out.
    float Area() const { return std::max(0.0F, Width()) * std::max(0.0F, Height()); }
    /// The point at that fraction of the width and the height.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5F, center + size * 0.5F}; }

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box round this one once it has been placed by `matrix`.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 size = Size();
        return Around(TransformPoint(matrix, Center()), glm::abs(Vec3(matrix[0])) * size.x +
                                                            glm::abs(Vec3(matrix[1])) * size.y +
                                                            glm::abs(Vec3(matrix[2])) * size.z);
    }
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction = FORWARD;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}
