/*
 * Looks through the screen's quad lists for one large opaque rectangle and for the last
 * see-through one that tints everything. `Consider` must get the lists in drawing order, since
 * places are counted by it; the results hold for the lists seen so far.
 */
#include "platform/render/Cover.h"

#include <algorithm>

#include "platform/render/QuadList.h"

namespace Platform {
namespace {

/// Below this share of the screen, going over the world four times costs more than it saves.
constexpr float WORTHWHILE_SHARE = 0.2F;
/// Rounding may leave a blind a pixel short.
constexpr float BLIND_SHARE = 0.99F;
constexpr int BLIND_ALPHA = 128;
constexpr int OPAQUE = 255;

}

void Cover::Consider(const QuadList& quads, const Mat4& toPixels) {
    for (const auto& [style, firstQuad, quadCount] : quads.Batches()) {
        // A texture may have holes and a clip may cut the quad, so neither counts as a full
        // rectangle.
        if (style.texture || style.clip) continue;
        for (int i = firstQuad; i < firstQuad + quadCount; ++i) {
            const auto corners = quads.Vertices().subspan(4UL * i, 4);
            const int alpha =
                std::ranges::min(corners, {}, [](const QuadVertex& corner) { return corner.color.a; }).color.a;
            if (alpha < BLIND_ALPHA) continue;

            const auto at = [&](size_t corner) { return Vec2(TransformPoint(toPixels, corners[corner].position)); };
            const Vec2 min = at(0), max = at(2);
            // Corners must run min, upper left, max, lower right; a turned or skewed quad fails
            // this.
            if (at(1) != Vec2(min.x, max.y) || at(3) != Vec2(max.x, min.y)) continue;
            // Rounds inwards to pixels covered in full: 10.2 to 99.7 becomes 11 to 99.
            const Rect covered{glm::max(glm::ceil(min), _screen.min), glm::min(glm::floor(max), _screen.max)};
            if (alpha == OPAQUE && covered.Area() > _largest.Area()) {
                _largest = covered;
                _place = {_lists, i};
            }
            _isDimmed = _isDimmed || covered.Area() > BLIND_SHARE * _screen.Area();
            // A pixel is drawn where its centre lies, so a blind may fall short of the edge by less than half of one.
            const bool isEverywhere = glm::all(glm::lessThanEqual(min, _screen.min + 0.5F)) &&
                                      glm::all(glm::greaterThanEqual(max, _screen.max - 0.5F));
            const bool isOneColour = std::ranges::all_of(
                corners, [&](const QuadVertex& corner) { return corner.color == corners.front().color; });
            // A later blind replaces an earlier one. Its alpha lies between 128 and 254.
            if (isEverywhere && isOneColour && alpha < OPAQUE) _blind = {{_lists, i}, corners.front().color.ToColor()};
        }
    }
    // Counts lists that offered nothing too, so that places match the caller's numbering.
    ++_lists;
}

std::vector<Rect> Cover::Surroundings() const {
    if (!Where()) return {_screen};
    const auto [min, max] = _largest;
    // On a 100 by 100 screen, a cover from (20, 30) to (80, 70) leaves full-height strips 20 wide
    // at the left and right, and strips 60 wide below and above it. They never overlap, so nothing
    // is drawn twice.
    std::vector<Rect> strips{{_screen.min, {min.x, _screen.max.y}},
                             {{max.x, 0}, _screen.max},
                             {{min.x, 0}, {max.x, min.y}},
                             {{min.x, max.y}, {max.x, _screen.max.y}}};
    std::erase_if(strips, [](const Rect& strip) { return strip.Area() == 0; });
    return strips;
}

std::optional<Cover::Place> Cover::Where() const {
    if (_largest.Area() < WORTHWHILE_SHARE * _screen.Area()) return std::nullopt;
    return _place;
}

}
