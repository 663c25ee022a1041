#pragma once

#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace Platform {

class QuadList;

/// The largest opaque rectangle on the screen, such as a popup's panel. Neither the world nor the screen's layers
/// drawn before it need be drawn behind it. It also finds the blind, a see-through colour over every pixel, which need
/// not be drawn at all where what lies under it is drawn as it shows through it.
class Cover {
public:
    explicit Cover(Vec2 screenSize) : _screen{Vec2(0), screenSize} {}

    /// Each list of the screen in turn, in the order in which they are drawn.
    void Consider(const QuadList& quads, const Mat4& toPixels);
    /// Up to four rectangles of whole pixels that make up the rest of the screen; all of it when the cover is small.
    std::vector<Rect> Surroundings() const;
    /// Where the cover is drawn when it is large: the list, counted from 0 in the order considered, and its quad in
    /// it. What is drawn before it shows only in its surroundings.
    struct Place {
        size_t list = 0;
        int quad = 0;
    };
    std::optional<Place> Where() const;
    /// Whether a blind over the whole screen hides at least half of the world's light.
    bool IsDimmed() const { return _isDimmed; }

    /// The last quad of one see-through colour that hides at least half of what lies under it at every pixel.
    struct Blind {
        Place place;
        Color color;
    };
    const std::optional<Blind>& LastBlind() const { return _blind; }

private:
    Rect _screen;
    Rect _largest;
    Place _place;
    size_t _lists = 0;
    bool _isDimmed = false;
    std::optional<Blind> _blind;
};

}
