/*
 * Turns a source's distance, sideways position and relative speed into gain, pan and pitch
 * factors, each of which returns to its neutral value when the blend is 0.
 */
#include "platform/audio/Spatial.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace Platform {
namespace {

constexpr float SPEED_OF_SOUND = 343;
/// Anything faster has been put in a new place rather than moved there.
constexpr float FASTEST_MOVE = 30;

}

float Spatial::GainAt(float distance) const {
    distance = std::min(distance, maxDistance);
    if (distance <= minDistance) return 1;
    const bool isLinear = rolloffMode == AudioRolloffMode::Linear;
    // At distance 4 with a minimum of 1, the logarithmic gain is 1/4; a blend of 0.5 then lifts it
    // to 0.625.
    const float gain = isLinear ? InverseLerp(maxDistance, minDistance, distance) : Clamp01(minDistance / distance);
    return Lerp(1.0f, gain, blend);
}

// A spread of 180 gives a cosine of 0 and centres the sound; 360 gives -1 and swaps the sides.
float Spatial::PanAt(float side) const { return side * Clamp01(blend) * std::cos(Radians(spread / 2)); }

float Spatial::PitchAt(float speed) const {
    if (std::abs(speed) > FASTEST_MOVE) return 1;
    return SPEED_OF_SOUND / (SPEED_OF_SOUND + speed * dopplerLevel * Clamp01(blend));
}

}
