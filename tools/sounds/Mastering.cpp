#include "sounds/Mastering.h"

#include <algorithm>
#include <cmath>

#include "sounds/Filter.h"

namespace Sounds {
namespace {

constexpr double CEILING = 0.89;
constexpr double KNEE = 0.6;
constexpr double INAUDIBLE = 0.002;
/// About how long the ear takes to judge a level.
constexpr double MOMENT = 0.1;
/// The ear, like a phone's speaker, makes little of what lies below.
constexpr double LOWEST_HEARD_HZ = 120;
constexpr double RUMBLE_HZ = 25;

double LoudestMoment(const Signal& signal) {
    std::vector<double> window(SampleCount(MOMENT));
    Filter ear;
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double heard = ear.High(signal[i], LOWEST_HEARD_HZ);
        double& oldest = window[i % window.size()];
        energy += heard * heard - oldest;
        oldest = heard * heard;
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(window.size()));
}

/// Rounds off the few peaks that would pass the ceiling, and leaves the rest alone.
double Limited(double sample) {
    const double excess = std::abs(sample) - KNEE;
    if (excess <= 0) return sample;
    return std::copysign(KNEE + (CEILING - KNEE) * std::tanh(excess / (CEILING - KNEE)), sample);
}

void TidyEnds(Signal& signal) {
    Filter rumble;
    for (float& sample : signal) sample = static_cast<float>(rumble.High(sample, RUMBLE_HZ));
    const double floor = Peak(signal) * INAUDIBLE;
    while (!signal.empty() && std::abs(signal.back()) < floor) signal.pop_back();
    signal = Faded(std::move(signal), 0.0005, 0.02);
}

/// A loop may start anywhere: just before its downbeat, where all channels are nearest zero, is silent.
void StartQuietly(Channels& channels) {
    const auto level = [&](std::size_t back) {
        float sum = 0;
        for (const Signal& channel : channels) sum += std::abs(channel[channel.size() - back]);
        return sum;
    };
    std::size_t best = 1;
    for (std::size_t back = 2; back < SampleCount(MOMENT); ++back)
        if (level(back) < level(best)) best = back;
    for (Signal& channel : channels)
        std::rotate(channel.begin(), channel.end() - static_cast<std::ptrdiff_t>(best), channel.end());
}

}

Channels Master(const Recipe& recipe) {
    Channels channels = recipe.make();
    if (recipe.loops)
        StartQuietly(channels);
    else
        for (Signal& channel : channels) TidyEnds(channel);

    double loudest = 0;
    for (const Signal& channel : channels) loudest = std::max(loudest, LoudestMoment(channel));
    const double gain = std::pow(10, recipe.loudness / 20) / loudest;
    for (Signal& channel : channels)
        for (float& sample : channel) sample = static_cast<float>(Limited(sample * gain));
    return channels;
}

}
