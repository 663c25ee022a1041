#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace Platform {

/// The light that falls on everything, and the sky behind it all.
struct Lighting {
    /// What reaches faces that look up, and faces that look down.
    Color fromAbove{0.88F, 0.87F, 0.86F};
    Color fromBelow{0.78F, 0.71F, 0.65F};
    Color key{0.22F, 0.2F, 0.17F};
    Vec3 towardKey{-0.42F, 0.66F, -0.62F};

    Color zenith = Color::Hex(0x5FB0EA);
    /// Also the colour of the haze.
    Color horizon = Color::Hex(0xE2EFF2);
    float hazeStart = 18;
    float hazePerMetre = 0.006F;
};

}
