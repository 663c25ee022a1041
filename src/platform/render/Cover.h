#pragma once

#include <vector>

#include "platform/core/Geometry.h"

namespace Platform {

class QuadList;

/// The largest opaque rectangle on the screen, such as a popup's panel. The world need not be drawn behind it.
class Cover {
public:
    explicit Cover(Vec2 screenSize) : _screen{Vec2(0), screenSize} {}

    void Consider(const QuadList& quads, const Mat4& toPixels);
    /// Up to four rectangles of whole pixels that make up the rest of the screen; all of it when the cover is small.
    std::vector<Rect> Surroundings() const;
    /// Whether a blind over the whole screen hides at least half of the world's light.
    bool IsDimmed() const { return _isDimmed; }

private:
    Rect _screen;
    Rect _largest;
    bool _isDimmed = false;
};

}
