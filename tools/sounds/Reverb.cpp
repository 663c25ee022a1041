/*
 * Adds a room's echo tail to a sound. Parallel echo lines read the same dry signal and sum into
 * one wet signal, which the diffusers then smear in place, one after another.
 */
#include "sounds/Reverb.h"

#include <cmath>

namespace Sounds {
namespace {

// No two share a simple ratio, or the echoes would pile up into a pitch.
constexpr double WALL_DELAYS[] = {0.0233, 0.0271, 0.0307, 0.0353, 0.0389, 0.0431, 0.0479, 0.0523};
constexpr double DIFFUSER_DELAYS[] = {0.0113, 0.0071, 0.0043, 0.0017};
constexpr double DIFFUSION = 0.6;
constexpr double DAMPING = 0.4;

void AddEchoes(Signal& wet, const Signal& dry, double delay, double fallSeconds) {
    Signal line(SampleCount(delay));
    // Each trip round the line loses its share of 60 dB: a 0.035 s delay with a 0.7 s fall gives
    // 0.001^0.05, about 0.71.
    const double feedback = std::pow(0.001, delay / fallSeconds);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % line.size()];
        // Averaging inside the loop dulls an echo further on each trip, so high tones die first.
        dulled = slot * (1 - DAMPING) + dulled * DAMPING;
        wet[i] += static_cast<float>(dulled);
        slot = static_cast<float>(dry[i] + dulled * feedback);
    }
}

void Diffuse(Signal& signal, double delay) {
    Signal line(SampleCount(delay));
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float& slot = line[i % line.size()];
        const double fed = signal[i] + slot * DIFFUSION;
        signal[i] = static_cast<float>(slot - fed * DIFFUSION);
        slot = static_cast<float>(fed);
    }
}

}

Signal Reverb(Signal dry, const Room& room) {
    // The tail must be added first, as the echoes run only to the dry signal's length.
    dry.resize(dry.size() + SampleCount(room.seconds));
    Signal wet(dry.size());
    for (double delay : WALL_DELAYS) AddEchoes(wet, dry, delay * room.size, room.seconds);
    for (double delay : DIFFUSER_DELAYS) Diffuse(wet, delay * room.size);
    Mix(dry, wet, 0, room.wet / std::sqrt(static_cast<double>(std::size(WALL_DELAYS))));
    return dry;
}

}
