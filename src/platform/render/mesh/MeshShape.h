#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// Bare triangles round the origin, before they are placed and painted. The normals tell which side
/// is the front, so the winding is free, and triangles without area do no harm.
struct MeshShape {
    struct Point {
        Vec3 position{0};
        Vec3 normal{0, 1, 0};
        Vec2 uv{0};
    };

    std::vector<Point> points;
    std::vector<uint32_t> indices;

    /// Adds a sheet of `columns` by `rows` points, each given by `pointAt(column, row)`.
    template <class PointAt>
    void AddGrid(size_t columns, size_t rows, PointAt pointAt) {
        const auto width = static_cast<uint32_t>(columns);
        for (size_t row = 0; row < rows; ++row) {
            for (size_t column = 0; column < columns; ++column) {
                const auto i = static_cast<uint32_t>(points.size());
                points.push_back(pointAt(column, row));
                if (row > 0 && column > 0)
                    indices.insert(indices.end(), {i - width - 1, i - 1, i, i - width - 1, i, i - width});
            }
        }
    }

    static MeshShape RoundedBox(Vec3 size, float bevel);
    /// Spins (radius, height) points about y. Gentle bends are smooth and sharp ones stay sharp.
    static MeshShape Lathe(std::span<const Vec2> profile, int sides);
    /// Two half spheres, the lower round the origin and the upper `length` above it.
    static MeshShape Capsule(float length, float lowerRadius, float upperRadius, int sides);
    static MeshShape Torus(float radius, float thickness, float degrees, int steps, int sides);
    static MeshShape Tube(std::span<const Vec3> path, float radius, int sides);
    /// A polygon of x and y that does not cross itself, made `depth` thick along z.
    static MeshShape Extrusion(std::span<const Vec2> outline, float depth);
    /// A flat convex polygon, seen from the side on which its corners run clockwise.
    static MeshShape Polygon(std::span<const Vec3> corners);
};

/// The outline of a rectangle round the origin, each corner rounded in `steps` steps.
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int steps = 4);
/// A path through the same points with its corners smoothed, `steps` pieces between each two.
std::vector<Vec3> SmoothPath(const std::vector<Vec3>& points, int steps = 3);

}
