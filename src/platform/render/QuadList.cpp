/*
 * Stores quads as runs of four vertices and groups neighbours of equal style into batches. A batch
 * opens when a quad arrives, so a style that gets none leaves no batch.
 */
#include "platform/render/QuadList.h"

#include <utility>

namespace Platform {

void QuadList::Clear() {
    _vertices.clear();
    _batches.clear();
    SetStyle({});
}

void QuadList::SetStyle(Style style) {
    _style = std::move(style);
    // Compared with the last batch, so switching away and back without adding continues it.
    _styleChanged = _batches.empty() || _batches.back().style != _style;
}

void QuadList::Add(const std::array<QuadVertex, 4>& corners) {
    if (std::exchange(_styleChanged, false)) _batches.push_back({_style, static_cast<int>(_vertices.size() / 4)});
    ++_batches.back().quadCount;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void QuadList::Add(Vec3 centre, Vec3 right, Vec3 up, Color color, Rect uv) {
    const Pixel pixel = Pixel::From(color);
    const auto corner = [&](float x, float y) {
        return QuadVertex{centre + right * (2 * x - 1) + up * (2 * y - 1), uv.At({x, y}), pixel};
    };
    Add({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

}
