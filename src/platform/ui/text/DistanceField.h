#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/text/Typeface.h"

namespace Platform {

/// A glyph as distances to its edge, which stays sharp at any size: 128 on the edge, 255 at SPREAD
/// texels inside, 0 at SPREAD texels outside. Top row first.
struct DistanceField {
    static constexpr int TEXELS_PER_EM = 48;
    static constexpr int SPREAD = 7;

    static DistanceField Of(Typeface& face, std::uint32_t glyph);

    int width = 0;
    int height = 0;
    Vec2 topLeft{0}; ///< From the pen on the baseline, in ems.
    std::vector<std::uint8_t> texels;
};

}
