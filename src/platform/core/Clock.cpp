/*
 * Provides a real clock, which counts steady time from its construction, and a stepped one, whose
 * time is a running sum. The calendar of the stepped clock is an offset plus that sum, so both
 * move together.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace Platform {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemMilliseconds() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

}

SystemClock::SystemClock() : _origin(SteadySeconds()) {}

double SystemClock::Seconds() const { return SteadySeconds() - _origin; }
std::int64_t SystemClock::UtcMilliseconds() const { return SystemMilliseconds(); }

double SystemClock::BeginFrame() {
    const double now = Seconds();
    // `_lastFrame` starts at 0, so the first frame is measured from the clock's construction.
    return now - std::exchange(_lastFrame, now);
}

SteppedClock::SteppedClock(double step) : _step(step), _utcAtZero(SystemMilliseconds()) {}

std::int64_t SteppedClock::UtcMilliseconds() const { return _utcAtZero + std::llround(_seconds * 1000); }
// Stores what the calendar read at second 0. Setting 5000 at 2.5 seconds stores 2500, and a
// reading then adds the 2500 back.
void SteppedClock::SetUtcMilliseconds(std::int64_t now) { _utcAtZero = now - std::llround(_seconds * 1000); }

double SteppedClock::BeginFrame() {
    Advance(_step);
    return _step;
}

}
