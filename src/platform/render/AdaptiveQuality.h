#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/GraphicsDevice.h"

namespace Platform {

/// Holds the frame rate by drawing the world less finely while frames run long, and finely again once there is time.
/// It gives up first what the eye misses least: the anti-aliasing, then the world's resolution, a step at a time, and
/// it takes back a step that saved next to nothing, though where the first smaller world saved nothing it tries the
/// smallest before it gives up on resolution, since stretching a world costs the same at any size. It judges each half
/// second by its middle frame, so that one hitch moves nothing, and it waits a while before it tries a finer level, and
/// longer each time that the try fails, so that the picture neither flickers nor pumps.
class AdaptiveQuality {
public:
    /// From the finest to the coarsest.
    static constexpr std::array<Quality, 6> LEVELS{{
        {true, 1},
        {false, 1},
        {false, 0.85F},
        {false, 0.75F},
        {false, 0.67F},
        {false, 0.6F},
    }};
    static constexpr int COARSEST = static_cast<int>(LEVELS.size()) - 1;

    /// `budget` is the length of a frame at the rate to hold, in seconds.
    explicit AdaptiveQuality(double budget);

    /// After each drawn frame, with the seconds for which it kept the game busy: a wait for the next frame's time does
    /// not count.
    void Observe(double busySeconds);
    /// Back to the finest level, with all that was learnt forgotten.
    void Reset();

    int Level() const { return _level; }
    const Quality& Current() const { return LEVELS[static_cast<size_t>(_level)]; }
    /// Seconds since the level last changed.
    double SecondsAtLevel() const { return _secondsAtLevel; }

private:
    void Judge(double typical);
    /// Back to a finer level, which is not left for a coarser one for a while.
    void TakeBack(int level, double typical);
    void MoveTo(int level, double typical);

    double _budget;
    int _level = 0;
    std::vector<double> _window;
    double _windowSeconds = 0;
    double _secondsAtLevel = 0;
    int _slowWindows = 0;
    int _roomyWindows = 0;
    /// For each level, how much dearer the next finer one is, as last measured or else as guessed.
    std::array<double, LEVELS.size()> _dearer{};
    /// A level that is not left for a coarser one for `_hold` seconds, since the step did not pay; -1 for none.
    int _heldLevel = -1;
    double _heldSeconds = 0;
    double _hold = 0;
    /// The typical frame before the last move, and the level moved from, until the first judgement after it.
    double _typicalBefore = 0;
    int _movedFrom = -1;
    /// The full-size level left for the smallest world, and its typical frame, until the smallest is judged.
    struct Trial {
        int level;
        double typical;
    };
    std::optional<Trial> _trial;
    /// How long a level is held before a finer one is tried.
    double _patience = 0;
    /// Whether this level was reached from a coarser one.
    bool _isTrying = false;
};

}
