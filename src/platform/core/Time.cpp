/*
 * Advances the game clocks once a frame from the current `IClock`, then lets physics time follow
 * in fixed steps. `BeginFrame` must run first, since `BeginFixedStep` is repeated until no whole
 * step fits into game time. The rest carries over: 0.05 seconds give two steps and leave 0.01.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace Platform {
namespace {

std::unique_ptr<IClock>& CurrentClock() {
    static std::unique_ptr<IClock> clock = std::make_unique<SteppedClock>();
    return clock;
}

}

IClock& Time::Clock() { return *CurrentClock(); }
void Time::SetClock(std::unique_ptr<IClock> clock) { CurrentClock() = std::move(clock); }
double Time::Realtime() { return Clock().Seconds(); }
// NaN fails the comparison and becomes 0 as well.
void Time::SetScale(float scale) { _scale = scale > 0 ? std::min(scale, MAX_SCALE) : 0; }

void Time::BeginFrame() {
    const double elapsed = std::min(Clock().BeginFrame(), MAX_DELTA);
    _unscaled += elapsed;
    _now += elapsed * _scale;
    _unscaledDelta = static_cast<float>(elapsed);
    _delta = _unscaledDelta * _scale;
    ++_frameCount;
}

bool Time::BeginFixedStep() {
    if (_fixed + FIXED_STEP > _now) return false;
    _fixed += FIXED_STEP;
    // Turns the lag behind game time back into real seconds: at scale 2, a lag of 0.04 is 0.02
    // unscaled.
    _fixedUnscaled = _scale > 0 ? _unscaled - (_now - _fixed) / _scale : _unscaled;
    return true;
}

}
