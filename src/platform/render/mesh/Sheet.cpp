/*
 * Samples the light on an even lattice over a rectangle, then keeps only the rows and columns that
 * blending between their neighbours could not replace. The lattice is used up within one call.
 */
#include "platform/render/mesh/Sheet.h"

#include <algorithm>

#include "platform/render/mesh/LightBaker.h"

namespace Platform {
namespace {

constexpr int MAX_CELLS = 96;
constexpr float TOLERANCE = 0.035F;
/// Lamplight shows about this much more than the same amount of occlusion.
constexpr float LAMP_WEIGHT = 1.5F;

int CellsAlong(Vec3 side, float spacing) {
    return std::clamp(static_cast<int>(std::lround(glm::length(side) / spacing)), 1, MAX_CELLS);
}
float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

/// Of the lines 0 to `cells`, those without which the light between their neighbours would be wrong.
template <class LightAt>
std::vector<float> NeededLines(int cells, int cellsAcross, LightAt lightAt) {
    // Neighbouring lines have nothing between them and can always be spanned.
    const auto canSpan = [&](int from, int to) {
        for (int line = from + 1; line < to; ++line) {
            for (int i = 0; i <= cellsAcross; ++i) {
                const Vec2 error =
                    glm::mix(lightAt(from, i), lightAt(to, i), Share(line - from, to - from)) - lightAt(line, i);
                if (std::abs(error.x) + std::abs(error.y) > TOLERANCE) return false;
            }
        }
        return true;
    };

    std::vector<float> lines{0};
    for (int line = 1, kept = 0; line < cells; ++line) {
        // Goes on as long as one span from the last kept line reaches past this one. When it
        // fails, this line is kept and starts the next span.
        if (canSpan(kept, line + 1)) continue;
        lines.push_back(Share(line, cells));
        kept = line;
    }
    lines.push_back(1);
    return lines;
}

}

MeshShape Sheet::Cut(const LightBaker* baker, float spacing) const {
    std::vector<float> us{0, 1}, vs{0, 1};
    if (baker) {
        const int columns = CellsAlong(across, spacing), rows = CellsAlong(up, spacing);
        // The sides may point along negative axes, so their absolute values give the half size of
        // the box.
        const Vec3 centre = corner + (across + up) / 2.0F, half = (glm::abs(across) + glm::abs(up)) / 2.0F;
        const LightBaker nearby = baker->Around(centre - half, centre + half);
        std::vector<Vec2> samples;
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const auto light = nearby.At(corner + across * Share(column, columns) + up * Share(row, rows), normal);
                // The errors of both numbers are added up: 0.02 in each makes 0.04, which is over
                // the tolerance and keeps a line.
                samples.emplace_back(light.occlusion, LAMP_WEIGHT * std::max(light.lamplight.x, light.lamplight.z));
            }
        }
        const auto sampleAt = [&](int column, int row) { return samples[row * (columns + 1) + column]; };
        us = NeededLines(columns, rows, sampleAt);
        // The same samples with row and column swapped, so that one function can thin out both
        // directions.
        vs = NeededLines(rows, columns, [&](int row, int column) { return sampleAt(column, row); });
    }

    MeshShape shape;
    shape.AddGrid(us.size(), vs.size(), [&](size_t u, size_t v) {
        return MeshShape::Point{corner + across * us[u] + up * vs[v], normal, {us[u], vs[v]}};
    });
    return shape;
}

}
