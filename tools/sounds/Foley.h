#pragma once

#include "sounds/Signal.h"

/// The noises of things. A `seed` picks one take of many.
namespace Sounds {

/// Plastic meeting plastic.
Signal Click(double hz);
/// A knuckle on wood.
Signal Knock(double hz);
/// Something heavy and soft landing.
Signal Thud(double hz);
/// A round, bubbly blip.
Signal Pop(double fromHz, double toHz, double seconds);
Signal Coin(double hz);
/// `count` coins falling on each other within `seconds`.
Signal CoinShower(int count, double seconds, std::uint32_t seed);
/// Quick, high, fading glints in the music's key.
Signal Sparkle(int count, double seconds, std::uint32_t seed);

/// Air or cloth moving past: a band of noise that sweeps and swells.
Signal Whoosh(double fromHz, double toHz, double seconds, std::uint32_t seed, double top = 0.4);
/// A short burst of noise: a shaker, a brush on a drum.
Signal Hiss(double hz, double attack, double decay, std::uint32_t seed);
/// Paper or foil: `density` tiny cracks a second.
Signal Crinkle(double hz, double density, double seconds, std::uint32_t seed);

/// Wood that sticks and slips. Slow, it creaks; fast, it scrapes.
struct Friction {
    double fromRate;
    double toRate;
    double bodyHz;
    /// 0 slips evenly, as a pitch; 1 at random, as a rasp.
    double roughness;
};
Signal Scrape(const Friction& friction, double seconds, std::uint32_t seed);

/// A small electric motor at a steady level.
Signal Motor(double hz, double seconds);

}
