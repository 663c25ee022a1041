#pragma once

#include <array>

#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/render/Texture.h"

namespace Platform {

struct QuadVertex {
    Vec3 position{0};
    /// (0, 0) is the texture's bottom left.
    Vec2 uv{0};
    Pixel color{255, 255, 255, 255};
    /// For a distance field, the value at which the shape ends: lower is fatter.
    float edge = 0.5F;
    /// Blurs the end of the shape over this much of the field each way.
    float softness = 0;
};

/// Flat, unlit, two-sided shapes, blended in the order in which they were added. Neighbours with
/// the same style are one draw. A list may be kept and drawn again while nothing changes.
class QuadList {
public:
    struct Style {
        /// None is plain colour, which is the cheapest to draw.
        std::shared_ptr<Texture> texture = nullptr;
        /// The texture's alpha is the distance to a shape's edge, higher inside.
        bool distanceField = false;
        /// Nothing shows outside this rectangle of the list's own x and y.
        std::optional<Rect> clip = std::nullopt;
        /// Makes each quad a half of a stroke: its uv.y runs from the stroke's middle (0) to its edge (1), and past
        /// uv.x the quad has this colour rather than its own.
        std::optional<Color> rim = std::nullopt;

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        int firstQuad = 0;
        int quadCount = 0;
    };

    void Clear();
    /// Applies to the quads added from now on.
    void SetStyle(Style style);
    /// Corners in order round the quad. Repeat the last one for a triangle.
    void Add(const std::array<QuadVertex, 4>& corners);
    /// A rectangle that reaches `right` and `up` each way from its centre.
    void Add(Vec3 centre, Vec3 right, Vec3 up, Color color, Rect uv = {Vec2(0), Vec2(1)});

    bool IsEmpty() const { return _vertices.empty(); }
    std::span<const QuadVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::vector<QuadVertex> _vertices;
    std::vector<Batch> _batches;
    Style _style;
    bool _styleChanged = true;
};

}
