#pragma once

#include "foundation/Namespaces.h"
#include "platform/audio/Spatial.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Platform {
class AudioSource;
}

namespace Quillfern::inline Core::inline Audio {

/// Where an effect is played, and how it fades with distance.
struct PlayOption3D {
    /// Stands for "no 3D settings": the effect plays flat.
    static const PlayOption3D Empty;
    static PlayOption3D GenerateDefaultOption() { return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500}; }

    /// Moves the source's object too. False when there is no source.
    bool ApplyOption(const Ref<AudioSource>& source) const;

    /// Forgives a rounding error in the position; `Equals` does not.
    bool operator==(const PlayOption3D& other) const;
    bool Equals(const PlayOption3D& other) const { return WorldPosition == other.WorldPosition && *this == other; }

    Vec3 WorldPosition{0};
    float SpatialBlend = 0;
    float DopplerLevel = 0;
    /// In degrees.
    int Spread = 0;
    AudioRolloffMode RolloffMode = AudioRolloffMode::Logarithmic;
    float MinDistance = 0;
    float MaxDistance = 0;
};

}
