#pragma once

#include "platform/FrameLoop.h"
#include "platform/core/Time.h"

namespace Testing {

inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Platform::FrameLoop::Tick();
}

/// Seconds as the player feels them, whatever the time scale.
inline void RunSeconds(double seconds) {
    const double end = Platform::Time::Unscaled() + seconds;
    while (Platform::Time::Unscaled() < end) RunFrames();
}

/// False when the condition has not come true within the limit.
template <class Condition>
[[nodiscard]] bool RunUntil(Condition isMet, double limitSeconds = 10) {
    const double end = Platform::Time::Unscaled() + limitSeconds;
    while (!isMet() && Platform::Time::Unscaled() < end) RunFrames();
    return isMet();
}

}
