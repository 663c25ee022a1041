/*
 * Turns the seconds since a clip's start into a playhead for its pose action, and into the names
 * of the cues passed between two such moments.
 */
#include "platform/animation/Clip.h"

#include <algorithm>
#include <cmath>

namespace Platform {

void Clip::Pose(double elapsed, float weight) const {
    // A clip without length is posed at its end; dividing by that length would give no usable
    // progress.
    if (length <= 0) return pose({0, 1, weight});
    const auto time = static_cast<float>(loop ? std::fmod(elapsed, length) : std::min<double>(elapsed, length));
    pose({time, time / length, weight});
}

std::vector<std::string> Clip::EventsBetween(double before, double elapsed) const {
    std::vector<std::string> names;
    const bool repeats = loop && length > 0;
    const auto roundAt = [&](double time) { return repeats ? static_cast<long>(time / length) : 0; };
    // Cue times count through all rounds: with length 2 and a cue at 0.5, going from 1.9 to 4.6
    // tries 0.5, 2.5 and 4.5 and returns the last two.
    for (long round = std::max(0L, roundAt(before) - 1); round <= roundAt(elapsed); ++round) {
        for (const Cue& cue : events) {
            const double time = static_cast<double>(round) * length + std::min(cue.time, length);
            if (time > before && time <= elapsed) names.push_back(cue.name);
        }
    }
    return names;
}

}
