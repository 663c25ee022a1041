#pragma once

namespace Platform {

enum class AudioRolloffMode { Logarithmic, Linear };

/// How much a source's place in the world matters to how it is heard.
struct Spatial {
    /// 0 is flat, 1 fully positional.
    float blend = 0;
    float dopplerLevel = 1;
    /// In degrees: 0 comes from one point, 180 from all round, 360 from the opposite side.
    float spread = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// Full volume up to here.
    float minDistance = 1;
    /// No quieter beyond here; a linear roll-off has reached silence.
    float maxDistance = 500;

    float GainAt(float distance) const;
    /// `side` is the sine of the source's angle to the listener's right.
    float PanAt(float side) const;
    /// `speed` is how fast the two move apart.
    float PitchAt(float speed) const;
};

}
