/*
 * Copies a set of 3D settings onto an audio source and compares two such sets. Doppler level and
 * spread are clamped only on their way to the source, so the option keeps its raw numbers and the
 * comparison sees those.
 */
#include "foundation/audio/PlayOption3D.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Object.h"

namespace Quillfern::inline Core::inline Audio {
namespace {

constexpr float MAX_DOPPLER_LEVEL = 5;
constexpr int MAX_SPREAD = 360;
// Squared to spare a root: positions less than 0.00001 apart count as one.
constexpr float SAME_PLACE_SQR_DISTANCE = 1e-10f;

}

const PlayOption3D PlayOption3D::Empty{};

bool PlayOption3D::ApplyOption(const Ref<AudioSource>& source) const {
    if (!source) return false;
    source->GetObject().SetPosition(WorldPosition);
    source->SetSpatial({
        .blend = SpatialBlend,
        .dopplerLevel = std::clamp(DopplerLevel, 0.0f, MAX_DOPPLER_LEVEL),
        .spread = static_cast<float>(std::clamp(Spread, 0, MAX_SPREAD)),
        .rolloffMode = RolloffMode,
        .minDistance = MinDistance,
        .maxDistance = MaxDistance,
    });
    return true;
}

bool PlayOption3D::operator==(const PlayOption3D& other) const {
    // The tolerance makes this relation non-transitive: a chain of near positions can be equal
    // pair by pair while its two ends differ.
    return SqrLength(WorldPosition - other.WorldPosition) < SAME_PLACE_SQR_DISTANCE &&
           SpatialBlend == other.SpatialBlend && DopplerLevel == other.DopplerLevel && Spread == other.Spread &&
           RolloffMode == other.RolloffMode && MinDistance == other.MinDistance && MaxDistance == other.MaxDistance;
}

}
