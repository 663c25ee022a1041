#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Sounds {

constexpr int SAMPLE_RATE = 44100;
constexpr double TAU = 6.283185307179586;

/// One channel of samples at SAMPLE_RATE. Its scale is free until the clip is mastered.
using Signal = std::vector<float>;

std::size_t SampleCount(double seconds);
double Duration(const Signal& signal);

/// Calls `wave(seconds)` for each sample in order, so the wave may keep state.
template <class Wave>
Signal Render(double seconds, Wave wave) {
    Signal signal(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = static_cast<float>(wave(static_cast<double>(i) / SAMPLE_RATE));
    return signal;
}

/// Adds `sound` from `at` seconds on; `track` grows to hold it.
void Mix(Signal& track, const Signal& sound, double at, double gain = 1);

struct Layer {
    double at;
    double gain;
    Signal sound;
};

/// Mixes layers, each first brought to a peak of its `gain`.
Signal Layers(const std::vector<Layer>& layers);

float Peak(const Signal& signal);

/// Eases the first `in` and the last `out` seconds from and to silence.
Signal Faded(Signal signal, double in, double out);

/// Cuts to `seconds` and adds what rang on to the start, so that the result loops with no seam.
Signal Wrapped(const Signal& signal, double seconds);

/// Rises over `attack`, then falls by 1/e every `decay` seconds.
double Strike(double t, double attack, double decay);

/// A smooth hill over `progress` 0..1, highest at `top`.
double Swell(double progress, double top = 0.5);

/// From one frequency to another, evenly to the ear.
double Glide(double from, double to, double progress);

/// The frequency of a note such as "A4", "Bb3" or "F#5". Throws on anything else.
double Hz(std::string_view note);

/// A phase that follows a changing frequency without a jump.
class Phase {
public:
    double Advance(double hz) { return _radians += TAU * hz / SAMPLE_RATE; }

private:
    double _radians = 0;
};

/// White noise from -1 to 1, the same on every machine for one seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : _state(seed * 2654435761u | 1u) {}

    double Next();
    double Between(double low, double high) { return low + (high - low) * (Next() + 1) / 2; }

private:
    std::uint32_t _state;
};

}
