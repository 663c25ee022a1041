#pragma once

#include "platform/core/Math.h"

namespace Platform {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How far along a box the alignment lies: (0, 0) at the bottom left, (1, 1) at the top right.
inline Vec2 FractionOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, 2 - index / 3) / 2.0F;
}

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static Padding All(float margin) { return {margin, margin, margin, margin}; }
    Vec2 Total() const { return {left + right, top + bottom}; }
};

}
