#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/FrameLoop.h"
#include "platform/core/Time.h"

namespace Testing {

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Platform::FrameLoop::Tick();
}

/// Seconds as the player feels them, whatever the time scale. For a test of what the time itself brings; one that
/// waits for something to happen waits for it with `RunUntil`.
inline void RunSeconds(double seconds) {
    const double end = Platform::Time::Unscaled() + seconds;
    while (Platform::Time::Unscaled() < end) RunFrames();
}

/// How every test waits: checks the condition, and while it is false and `now` has not reached the limit, calls
/// `next`. A failure says what was waited for.
template <class Condition, class Now, class Next>
[[nodiscard]] testing::AssertionResult Waited(std::string_view what, double limitSeconds, Condition isMet, Now now,
                                              Next next) {
    const double end = now() + limitSeconds;
    while (!isMet()) {
        if (now() >= end) return testing::AssertionFailure() << "waited " << limitSeconds << " s in vain for " << what;
        next();
    }
    return testing::AssertionSuccess();
}

/// Runs frames until the condition holds, for at most that many seconds as the player feels them.
template <class Condition>
[[nodiscard]] testing::AssertionResult RunUntil(std::string_view what, double limitSeconds, Condition isMet) {
    return Waited(what, limitSeconds, isMet, Platform::Time::Unscaled, [] { RunFrames(); });
}

}
