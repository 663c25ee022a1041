#pragma once

#include <optional>

#include "platform/render/mesh/Pattern.h"

namespace Platform {

/// What covers a shape. A `Color` or a `Pattern` will do as one; an alpha below 1 makes glass.
struct Paint {
    Paint(Color plain) : bottom(plain), top(plain) {}
    Paint(const Pattern& cells) : pattern(cells) {}

    /// Blends from the shape's lowest point to its highest.
    static Paint Fade(Color bottom, Color top) {
        Paint paint(bottom);
        paint.top = top;
        return paint;
    }

    /// Shows its own colour whatever the light: lamps, screens, far scenery.
    static Paint Glow(Paint paint, float amount = 1) {
        paint.glow = amount;
        return paint;
    }

    Color bottom{1, 1, 1, 1};
    Color top{1, 1, 1, 1};
    float glow = 0;
    std::optional<Pattern> pattern;
};

}
