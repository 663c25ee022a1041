/*
 * Keeps two separate generators, so that draws from one never shift the sequence of the other.
 * Every kind of draw comes down to `Bits`, which advances the state once per call. Reseeding
 * replaces both states from a single seed.
 */
#include "platform/core/Random.h"

namespace Platform {
namespace {

constinit Random gameGenerator(1);
constinit Random decorGenerator(2);

}

Random& Random::Game() { return gameGenerator; }
Random& Random::Decor() { return decorGenerator; }

void Random::SeedAll(std::uint64_t seed) {
    Random seeds(seed);
    // The order of these two draws decides which stream gets which seed.
    gameGenerator = Random(seeds.Bits());
    decorGenerator = Random(seeds.Bits());
}

// SplitMix64: any seed is a good one, and the standard distributions differ between libraries.
std::uint64_t Random::Bits() {
    _state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = _state;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31U);
}

// The shift leaves 24 bits, which a float holds exactly, and dividing by their maximum makes both
// 0 and 1 reachable.
float Random::Value() { return static_cast<float>(Bits() >> 40U) / 0xFFFFFF; }
float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

int Random::Range(int first, int end) {
    if (end <= first) return first;
    // Widened first, since the span of two ints can overflow an int. 3 to 7 gives a count of 4,
    // hence 3 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(Bits() % count));
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
        // Redrawing the corners of the square keeps the points evenly spread.
        if (SqrLength(point) <= 1) return point;
    }
}

}
