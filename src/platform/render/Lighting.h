#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace Platform {

/// The light that falls on everything, and the sky behind it all.
struct Lighting {
    /// What reaches faces that look up, and faces that look down.
    Color fromAbove{0.84F, 0.83F, 0.83F};
    Color fromBelow{0.76F, 0.69F, 0.62F};
    Color key{0.24F, 0.21F, 0.16F};
    Vec3 towardKey{-0.42F, 0.66F, -0.62F};

    Color zenith = Color::Hex(0x5FB0EA);
    /// Also the colour of the haze.
    Color horizon = Color::Hex(0xE2EFF2);
    float hazeStart = 18;
    float hazePerMetre = 0.006F;
};

}
