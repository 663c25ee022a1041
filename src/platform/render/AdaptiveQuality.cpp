#include "platform/render/AdaptiveQuality.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform {
namespace {

/// How much is judged at a time.
constexpr double WINDOW_SECONDS = 0.5;
/// Frames run long when their middle one takes more than this share of the budget, in so many windows in a row.
constexpr double SLOW_SHARE = 0.85;
constexpr int SLOW_WINDOWS = 2;
/// A move aims at frames within this share, which leaves room for what the scene may add. A finer level is taken only
/// once it has been expected to fit in so many windows in a row.
constexpr double AIM_SHARE = 0.7;
constexpr int ROOMY_WINDOWS = 2;
/// How long a level is held before a finer one is tried, and at most after tries that failed.
constexpr double FIRST_PATIENCE = 2;
constexpr double LONGEST_PATIENCE = 32;
/// A finer level that runs long within this many seconds was a failed try.
constexpr double TRIAL_SECONDS = 10;
/// What a finer level is thought to cost until it is measured. Four samples about double the filling, which is most of
/// a frame; the filling grows a little slower than the pixels, since some of it is the same at any size.
constexpr double ANTI_ALIASING_COST = 1.8;
constexpr double PIXEL_COST_EXPONENT = 0.8;
/// A coarser level that saved less than this was not worth its blur: frames are slow for another reason, such as the
/// scene's many triangles. It is tried again after a while, in case the scene has changed, and less often each time.
constexpr double WORTHWHILE_DEARER = 1.1;
/// Frames at full size that fall this far short of the rate are worth the blur of the smallest world, should the first
/// smaller one save nothing.
constexpr double FAR_SHORT = 1.15;
constexpr double FIRST_HOLD_SECONDS = 15;
constexpr double LONGEST_HOLD_SECONDS = 120;
/// What is measured, held within reason: the scene changes between two measurements.
constexpr double LEAST_DEARER = 1.05;
constexpr double MOST_DEARER = 4;

double GuessedDearer(size_t level) {
    const Quality &finer = AdaptiveQuality::LEVELS[level - 1], &coarser = AdaptiveQuality::LEVELS[level];
    if (finer.isAntiAliased != coarser.isAntiAliased) return ANTI_ALIASING_COST;
    const double pixels = (finer.scale * finer.scale) / (coarser.scale * coarser.scale);
    return std::pow(pixels, PIXEL_COST_EXPONENT);
}

}

AdaptiveQuality::AdaptiveQuality(double budget) : _budget(budget) { Reset(); }

void AdaptiveQuality::Reset() {
    _level = 0;
    _window.clear();
    _windowSeconds = 0;
    _secondsAtLevel = 0;
    _slowWindows = 0;
    _roomyWindows = 0;
    for (size_t level = 1; level < LEVELS.size(); ++level) _dearer[level] = GuessedDearer(level);
    _heldLevel = -1;
    _heldSeconds = 0;
    _hold = FIRST_HOLD_SECONDS;
    _movedFrom = -1;
    _trial.reset();
    _patience = FIRST_PATIENCE;
    _isTrying = false;
}

void AdaptiveQuality::Observe(double busySeconds) {
    // A frame lasts at least its budget, as the game waits out the rest.
    const double lasted = std::max(busySeconds, _budget);
    _window.push_back(busySeconds);
    _windowSeconds += lasted;
    _secondsAtLevel += lasted;
    _heldSeconds += lasted;
    if (_windowSeconds < WINDOW_SECONDS) return;

    const auto middle = _window.begin() + static_cast<std::ptrdiff_t>(_window.size() / 2);
    std::nth_element(_window.begin(), middle, _window.end());
    const double typical = *middle;
    _window.clear();
    _windowSeconds = 0;
    Judge(typical);
}

void AdaptiveQuality::Judge(double typical) {
    // Each move is a single step, which tells what one level costs beside the next.
    if (const int from = std::exchange(_movedFrom, -1); from >= 0) {
        const double dearer = from < _level ? _typicalBefore / typical : typical / _typicalBefore;
        _dearer[static_cast<size_t>(std::max(from, _level))] = std::clamp(dearer, LEAST_DEARER, MOST_DEARER);
        // A smaller world that saved next to nothing only blurs: the finer level is taken back, and held for a while.
        // Anti-aliasing is always worth giving up, but for a scene under a blind, which has none to give up.
        const bool isSmaller = LEVELS[static_cast<size_t>(_level)].scale < LEVELS[static_cast<size_t>(from)].scale;
        if (from < _level && isSmaller && dearer < WORTHWHILE_DEARER) {
            // Stretching a smaller world over the window costs the same at any size, and a renderer without a GPU
            // pays dearly for it: where frames at full size fall far short of the rate, the smallest is tried before
            // the full size is taken back, in case it pays.
            const double fullSize = _typicalBefore;
            if (LEVELS[static_cast<size_t>(from)].scale == 1 && _level < COARSEST && fullSize > FAR_SHORT * _budget) {
                MoveTo(COARSEST, typical);
                _movedFrom = -1;
                _trial = {from, fullSize};
                return;
            }
            TakeBack(from, typical);
            return;
        }
    }
    if (_trial) {
        // The first frames at a new size also pay for what is made once for it: the second half second tells.
        if (_secondsAtLevel < 2 * WINDOW_SECONDS) return;
        const Trial trial = *std::exchange(_trial, std::nullopt);
        if (trial.typical / typical < WORTHWHILE_DEARER) {
            TakeBack(trial.level, typical);
            _movedFrom = -1;
            return;
        }
    }

    if (typical > SLOW_SHARE * _budget) {
        if (++_slowWindows < SLOW_WINDOWS || _level == COARSEST) return;
        if (_level == _heldLevel && _heldSeconds < _hold) return;
        const bool hasTryFailed = _isTrying && _secondsAtLevel < TRIAL_SECONDS;
        _patience = hasTryFailed ? std::min(2 * _patience, LONGEST_PATIENCE) : FIRST_PATIENCE;
        MoveTo(_level + 1, typical);
        return;
    }
    _slowWindows = 0;
    const bool isRoomy = _level > 0 && typical * _dearer[static_cast<size_t>(_level)] < AIM_SHARE * _budget;
    _roomyWindows = isRoomy ? _roomyWindows + 1 : 0;
    if (_roomyWindows >= ROOMY_WINDOWS && _secondsAtLevel >= _patience) MoveTo(_level - 1, typical);
}

void AdaptiveQuality::TakeBack(int level, double typical) {
    _hold = _heldLevel == level ? std::min(2 * _hold, LONGEST_HOLD_SECONDS) : FIRST_HOLD_SECONDS;
    _heldLevel = level;
    _heldSeconds = 0;
    MoveTo(level, typical);
}

void AdaptiveQuality::MoveTo(int level, double typical) {
    _isTrying = level < _level;
    _movedFrom = _level;
    _typicalBefore = typical;
    _level = level;
    _secondsAtLevel = 0;
    _slowWindows = 0;
    _roomyWindows = 0;
}

}
