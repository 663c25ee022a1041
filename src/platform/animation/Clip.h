#pragma once

#include <string>
#include <vector>

#include "platform/core/Action.h"

namespace Platform {

/// Where a clip stands when it is asked for its pose.
struct Playhead {
    /// Seconds into the clip (into the current round of one that loops).
    float time = 0;
    /// The same from 0 to 1.
    float progress = 0;
    /// Below 1 while the clip fades in. The clip before it has just written its own pose: move what is
    /// there toward yours by this share.
    float weight = 1;
};

/// A length, a pose for each moment of it, and named moments.
struct Clip {
    struct Cue {
        float time = 0;
        std::string name;
    };

    static constexpr double NOT_STARTED = -1;

    float length = 0;
    bool loop = false;
    Action<const Playhead&> pose = {};
    /// In order of time. Each is raised once per round, however long the frame.
    std::vector<Cue> events = {};

    // `elapsed` counts from the clip's start, through all its rounds.

    bool IsOver(double elapsed) const { return !loop && elapsed >= length; }
    void Pose(double elapsed, float weight = 1) const;
    /// The names of the events after `before`, up to and at `elapsed`. A clip starts from `NOT_STARTED`.
    std::vector<std::string> EventsBetween(double before, double elapsed) const;
};

}
