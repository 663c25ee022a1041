/*
 * Synthesizes short everyday noises from decaying tones, filtered noise and gliding pitches.
 * Larger sounds are built from smaller ones: Click and Knock layer a Hiss over struck tones, and
 * CoinShower scatters copies of Coin. Phases, filters and noise sources are local to each call but
 * persist from sample to sample within it, so the order of samples and random draws shapes the
 * result.
 */
#include "sounds/Foley.h"

#include <cmath>

#include "sounds/Filter.h"
#include "sounds/Instruments.h"

namespace Sounds {

Signal Click(double hz) {
    return Layers({{0, 1, Modal(hz, {{1, 1, 0.007}, {1.83, 0.5, 0.004}, {0.31, 0.6, 0.011}}, 0.0005)},
                   {0, 0.35, Hiss(hz * 2, 0.0005, 0.003, 1)}});
}

Signal Knock(double hz) {
    return Layers({{0, 1, Modal(hz, {{1, 1, 0.032}, {1.58, 0.6, 0.022}, {2.71, 0.4, 0.014}, {4.4, 0.22, 0.008}})},
                   {0, 0.25, Hiss(hz * 6, 0.0005, 0.005, 2)}});
}

Signal Thud(double hz) {
    Phase phase;
    const auto skin = [&](double t) {
        // The pitch starts at 1.8 times hz and sinks towards hz. After 20 milliseconds it is at
        // about 1.29 times.
        const double angle = phase.Advance(hz * (1 + 0.8 * std::exp(-t / 0.02)));
        return (std::sin(angle) + 0.3 * std::sin(2 * angle)) * Strike(t, 0.003, 0.05);
    };
    return Faded(Render(0.32, skin), 0, 0.05);
}

Signal Pop(double fromHz, double toHz, double seconds) {
    Phase phase;
    const auto bubble = [&](double t) {
        // The glide's position reaches 1 halfway through the sound.
        const double angle = phase.Advance(Glide(fromHz, toHz, 2 * t / seconds));
        return (std::sin(angle) + 0.12 * std::sin(2 * angle)) * Strike(t, 0.004, seconds / 3.5);
    };
    return Faded(Render(seconds, bubble), 0, seconds / 3);
}

Signal Coin(double hz) {
    return Modal(hz, {{1, 1, 0.075}, {1.012, 0.5, 0.06}, {1.73, 0.55, 0.05}, {2.33, 0.4, 0.035}, {3.91, 0.15, 0.015}},
                 0.0004);
}

Signal CoinShower(int count, double seconds, std::uint32_t seed) {
    Noise chance(seed);
    Signal shower;
    for (int i = 0; i < count; ++i) {
        // The random part stays below one place, so coins keep their order. With 10 coins, coin 5
        // starts between 0.5 and 0.57 of the time, at a gain of about 0.65 to 0.6.
        const double progress = (i + chance.Between(0, 0.7)) / count;
        Mix(shower, Coin(chance.Between(2300, 3900)), seconds * progress, 1 - 0.7 * progress);
    }
    return shower;
}

Signal Sparkle(int count, double seconds, std::uint32_t seed) {
    const std::vector<std::string_view> scale = Steps("F6 G6 A6 C7 D7 F7 G7 A7");
    Noise chance(seed);
    Signal sparkle;
    for (int i = 0; i < count; ++i) {
        const double progress = static_cast<double>(i) / count;
        // The cast rounds down to an index from 0 to 7, which requires the draw to stay below the
        // scale's size.
        const auto note = static_cast<std::size_t>(chance.Between(0, double(scale.size())));
        Mix(sparkle, Chime(Hz(scale[note]), 0), seconds * progress, 1 - 0.8 * progress);
    }
    return sparkle;
}

Signal Whoosh(double fromHz, double toHz, double seconds, std::uint32_t seed, double top) {
    Noise noise(seed);
    Filter band;
    Filter soften;
    return Render(seconds, [&](double t) {
        const double hz = Glide(fromHz, toHz, t / seconds);
        // The second filter follows at 2.5 times the moving frequency, so that product too must
        // stay below half the sample rate.
        return soften.Low(band.Band(noise.Next(), hz, 1.5), hz * 2.5) * Swell(t / seconds, top);
    });
}

Signal Hiss(double hz, double attack, double decay, std::uint32_t seed) {
    Noise noise(seed);
    Filter band;
    const auto burst = [&](double t) { return band.Band(noise.Next(), hz, 1.2) * Strike(t, attack, decay); };
    // The length follows from the envelope: an attack of 0.0005 and a decay of 0.003 make 0.0185
    // seconds.
    return Faded(Render(attack + 6 * decay, burst), 0, decay);
}

Signal Crinkle(double hz, double density, double seconds, std::uint32_t seed) {
    constexpr double CRACK_SECONDS = 0.003;
    // The factor for one sample, chosen so that a crack has sunk to 1/e after CRACK_SECONDS.
    const double fall = std::exp(-1 / (CRACK_SECONDS * SAMPLE_RATE));
    Noise noise(seed);
    Filter band;
    double crack = 0;
    double crackHz = hz;
    return Render(seconds, [&](double t) {
        crack *= fall;
        // Drawn once per sample, which makes about density cracks per second. Each sets a new
        // strength and pitch that hold until the next.
        if (noise.Between(0, SAMPLE_RATE) < density) {
            crack = noise.Between(0.3, 1);
            crackHz = hz * noise.Between(0.6, 1.5);
        }
        return band.Band(noise.Next() * (crack + 0.12), crackHz, 1.4) * Swell(t / seconds, 0.25);
    });
}

Signal Scrape(const Friction& friction, double seconds, std::uint32_t seed) {
    Noise noise(seed);
    Filter body[3];
    double untilSlip = 0;
    return Render(seconds, [&](double t) {
        double push = 0.04 * friction.roughness * noise.Next();
        // Counts down in slips, not seconds: at a rate of 50 per second, a count of 1 lasts 20
        // milliseconds. It starts at 0, so the first sample slips.
        untilSlip -= Glide(friction.fromRate, friction.toRate, t / seconds) / SAMPLE_RATE;
        if (untilSlip <= 0) {
            // Roughness makes the gaps uneven. At 0 they are all 1, and the slips follow the rate
            // evenly.
            untilSlip = 1 + 0.8 * friction.roughness * noise.Next();
            push += noise.Between(0.7, 1);
        }
        const double ring = body[0].Band(push, friction.bodyHz, 7) +
                            0.6 * body[1].Band(push, friction.bodyHz * 2.1, 9) +
                            0.25 * body[2].Band(push, friction.bodyHz * 3.7, 9);
        return ring * std::sqrt(Swell(t / seconds, 0.35));
    });
}

Signal Motor(double hz, double seconds) {
    constexpr double HARMONICS[] = {0.7, 1, 0.45, 0.5, 0.15, 0.2, 0.06, 0.12};
    return Render(seconds, [&](double t) {
        // The wobble of 0.25 radians, six times a second, sits in the shared phase, so the
        // harmonics sway together.
        const double phase = TAU * hz * t + 0.25 * std::sin(TAU * 6 * t);
        double sum = 0;
        // Entry n belongs to harmonic n + 1, so the second is the strongest. The entries add up to
        // 3.18, which bounds the output.
        for (std::size_t n = 0; n < std::size(HARMONICS); ++n) sum += HARMONICS[n] * std::sin(double(n + 1) * phase);
        return sum;
    });
}

}
