#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace Quillfern::inline Util {

/// Holds a routine until it is signalled or its budget of game time is spent. `Reset` it before each wait, which it
/// must outlive.
struct TimeoutCoroutineWaiter {
    explicit TimeoutCoroutineWaiter(float timeLimit) : TimeLimit(timeLimit) {}

    void Reset() {
        IsWaiting = true;
        RemaningTime = TimeLimit;
    }

    void Signal() { IsWaiting = false; }

    Routine Wait() {
        while (IsWaiting && RemaningTime > 0) {
            RemaningTime -= Time::Delta();
            co_await NextFrame{};
        }
        IsTimeOut = RemaningTime <= 0;
    }

    bool IsWaiting = true;
    float TimeLimit;
    float RemaningTime = 0;
    bool IsTimeOut = false;
};

}
