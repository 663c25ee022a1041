/*
 * Turns a pitch and a length into the samples of one note, and written notes into phrases and
 * chords. Modal sums decaying sines and serves most of the instruments, while the vibraphone and
 * electric piano compute their waves directly. Those that must stop on time pass through Damped;
 * Chime and Marimba ring on, and take the length only as a longer decay.
 */
#include "sounds/Instruments.h"

#include <algorithm>
#include <cmath>

namespace Sounds {
namespace {

constexpr double HIGHEST_PARTIAL = 15000;
constexpr double DECAYS_TO_SILENCE = 7;

/// Stops the note after `seconds`, as a damper or a finger would.
Signal Damped(Signal note, double seconds, double release) {
    // The resize cuts a long ring, or pads a short one with silence, so that the fade begins
    // exactly at `seconds`.
    note.resize(SampleCount(seconds + release));
    return Faded(std::move(note), 0, release);
}

}

Signal Modal(double hz, const std::vector<Mode>& modes, double attack) {
    Signal body;
    for (const Mode& mode : modes) {
        // A partial above half the sample rate would sound as a false lower pitch. At 3000 Hz a
        // ratio of 5.4 gives 16200 and is dropped; if all modes are, the result is empty.
        if (hz * mode.ratio > HIGHEST_PARTIAL) continue;
        const auto ring = [&](double t) { return std::sin(TAU * hz * mode.ratio * t) * Strike(t, attack, mode.decay); };
        Mix(body, Faded(Render(attack + mode.decay * DECAYS_TO_SILENCE, ring), 0, mode.decay), 0, mode.gain);
    }
    return body;
}

Signal Chime(double hz, double seconds) {
    // The partial at 1.003 beats slowly against the first, three times a second at 1000 Hz.
    const double decay = 0.1 + seconds / 3;
    return Modal(hz, {{1, 0.7, decay}, {1.003, 0.1, decay}, {2.76, 0.16, decay / 3}, {5.4, 0.06, decay / 7}});
}

Signal Marimba(double hz, double seconds) {
    const double decay = 0.06 + seconds / 5;
    return Modal(hz, {{1, 0.8, decay}, {3.98, 0.22, decay / 4}, {9.2, 0.05, decay / 10}}, 0.002);
}

Signal Vibraphone(double hz, double seconds) {
    constexpr double RELEASE = 0.3;
    constexpr double MOTOR_HZ = 4.6;
    const auto bar = [hz](double t) {
        const double phase = TAU * hz * t;
        // Swings between 0.72 and 1, starting at 1 so that the strike is not weakened.
        const double tremolo = 0.86 + 0.14 * std::cos(TAU * MOTOR_HZ * t);
        return 0.8 * std::sin(phase) * Strike(t, 0.003, 1.3) * tremolo +
               0.15 * std::sin(4 * phase) * Strike(t, 0.002, 0.22) +
               0.025 * std::sin(10 * phase) * Strike(t, 0.001, 0.04);
    };
    return Damped(Render(seconds + RELEASE, bar), seconds, RELEASE);
}

Signal ElectricPiano(double hz, double seconds) {
    constexpr double RELEASE = 0.14;
    const auto tine = [hz](double t) {
        const double phase = TAU * hz * t;
        // This bends the phase instead of adding to the output, so the tone starts bright and
        // mellows without growing louder.
        const double bark = (0.45 + 1.1 * std::exp(-t / 0.3)) * std::sin(phase);
        const double ping = 0.1 * std::exp(-t / 0.04) * std::sin(14 * phase);
        return std::sin(phase + bark + ping) * Strike(t, 0.004, 1.2);
    };
    return Damped(Render(seconds + RELEASE, tine), seconds, RELEASE);
}

Signal Guitar(double hz, double seconds) {
    constexpr int HARMONICS = 10;
    constexpr double PLUCK_POINT = 0.17;
    std::vector<Mode> string;
    for (int n = 1; n <= HARMONICS; ++n) {
        // Harmonics with a still point near the pluck come out weak: for n = 6 the sine is only
        // about -0.06.
        const double gain = std::sin(TAU / 2 * n * PLUCK_POINT) / std::pow(n, 1.6);
        string.push_back({static_cast<double>(n), gain, 0.6 / (0.6 + 0.4 * n)});
    }
    return Damped(Modal(hz, string, 0.003), seconds, 0.18);
}

Signal Bass(double hz, double seconds) {
    // The upper partials carry the line on a speaker too small for the first.
    const Signal string =
        Modal(hz, {{1, 0.62, 0.7}, {2, 0.42, 0.45}, {3, 0.2, 0.25}, {4, 0.09, 0.14}, {5, 0.04, 0.08}}, 0.008);
    return Damped(string, seconds, 0.07);
}

// The views point into `notes`, whose text must outlive them. Repeated blanks make no empty steps.
std::vector<std::string_view> Steps(std::string_view notes) {
    std::vector<std::string_view> steps;
    for (std::size_t start = 0; start < notes.size();) {
        const std::size_t end = std::min(notes.find(' ', start), notes.size());
        if (end > start) steps.push_back(notes.substr(start, end - start));
        start = end + 1;
    }
    return steps;
}

Signal Phrase(Instrument instrument, std::string_view notes, double step) {
    const std::vector<std::string_view> steps = Steps(notes);
    Signal phrase;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A hold was already counted by its note, so it is skipped here; one with no note before
        // it is silent.
        if (steps[i] == "-" || steps[i] == ".") continue;
        std::size_t held = 1;
        while (i + held < steps.size() && steps[i + held] == "-") ++held;
        // A player leans on long notes and passes lightly over short ones.
        const double touch = held > 1 ? 1 : 0.8;
        Mix(phrase, instrument(Hz(steps[i]), double(held) * step), double(i) * step, touch);
    }
    return phrase;
}

// Each note gets an equal share of the gain, so a fuller chord is not louder.
Signal Chord(Instrument instrument, std::string_view notes, double seconds, double strum) {
    const std::vector<std::string_view> steps = Steps(notes);
    Signal chord;
    for (std::size_t i = 0; i < steps.size(); ++i)
        Mix(chord, instrument(Hz(steps[i]), seconds), double(i) * strum, 1 / double(steps.size()));
    return chord;
}

}
