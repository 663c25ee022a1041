/*
 * Makes and shapes buffers of samples at one fixed rate. Times in seconds become sample counts in
 * one place, so mixing, fading and wrapping round alike. The envelopes share one cosine ease, and
 * layering builds on mixing and peak measurement.
 */
#include "sounds/Signal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

// Half a cosine wave from 0 to 1, flat at both ends; the clamp lets callers overshoot the range.
double Ease(double progress) { return 0.5 - 0.5 * std::cos(TAU / 2 * std::clamp(progress, 0.0, 1.0)); }

}

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * SAMPLE_RATE));
}

double Duration(const Signal& signal) { return static_cast<double>(signal.size()) / SAMPLE_RATE; }

void Mix(Signal& track, const Signal& sound, double at, double gain) {
    const std::size_t start = SampleCount(at);
    track.resize(std::max(track.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i) track[start + i] += sound[i] * static_cast<float>(gain);
}

Signal Layers(const std::vector<Layer>& layers) {
    Signal track;
    // A layer with samples needs one that is not zero, as its peak is the divisor.
    for (const Layer& layer : layers) Mix(track, layer.sound, layer.at, layer.gain / Peak(layer.sound));
    return track;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal Faded(Signal signal, double in, double out) {
    const std::size_t head = std::min(SampleCount(in), signal.size());
    const std::size_t tail = std::min(SampleCount(out), signal.size());
    // The outermost samples are multiplied by exactly 0. Where a short signal makes the two fades
    // overlap, both apply.
    for (std::size_t i = 0; i < head; ++i) signal[i] *= static_cast<float>(Ease(double(i) / double(head)));
    for (std::size_t i = 0; i < tail; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(Ease(double(i) / double(tail)));
    return signal;
}

Signal Wrapped(const Signal& signal, double seconds) {
    Signal loop(SampleCount(seconds));
    for (std::size_t i = 0; i < signal.size(); ++i) loop[i % loop.size()] += signal[i];
    return loop;
}

double Strike(double t, double attack, double decay) {
    // Both branches give 1 at the end of the attack, so the curve has no step there. An attack of
    // 0 skips the division for any t from 0 on.
    return t < attack ? Ease(t / attack) : std::exp((attack - t) / decay);
}

double Swell(double progress, double top) {
    return progress < top ? Ease(progress / top) : Ease((1 - progress) / (1 - top));
}

double Glide(double from, double to, double progress) {
    // Equal steps multiply by equal ratios: halfway from 100 to 400 Hz is 200, not 250.
    return from * std::pow(to / from, std::clamp(progress, 0.0, 1.0));
}

double Hz(std::string_view note) {
    // A letter's index is its semitone above C, with spaces holding the places of the sharps, so A
    // is 9.
    constexpr std::string_view OCTAVE = "C D EF G A B";
    constexpr int A4 = 4 * 12 + 9;
    const bool hasAccidental = note.size() == 3 && (note[1] == '#' || note[1] == 'b');
    if ((note.size() != 2 && !hasAccidental) || note[0] < 'A' || note[0] > 'G' || note.back() < '0' ||
        note.back() > '9')
        throw std::invalid_argument("not a note: " + std::string(note));

    // "Bb3" gives 3 * 12 + 11 - 1 = 46, which is 11 semitones below A4 at 57, or about 233 Hz.
    int semitone = (note.back() - '0') * 12 + static_cast<int>(OCTAVE.find(note[0]));
    if (hasAccidental) semitone += note[1] == '#' ? 1 : -1;
    return 440 * std::exp2((semitone - A4) / 12.0);
}

double Noise::Next() {
    // A state of 0 would stay 0 for good, which is why the constructor sets the lowest bit.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return _state / 2147483648.0 - 1;
}

}
