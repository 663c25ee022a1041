#pragma once

#include "foundation/waits/CoroutineUtil.h"

namespace Quillfern::inline Util {

/// Holds a routine until it is signalled, and arms itself again. It must outlive its waits.
class CoroutineWaiter {
public:
    void Signal() { _isWait = false; }

    Routine Wait() {
        while (_isWait) co_await NextFrame{};
        _isWait = true;
    }

    /// Also ends after that much real time.
    Routine Wait(float timeoutSec) {
        co_await CoroutineUtil::WaitForSecondsRealtimeOrWhile(timeoutSec, [this] { return _isWait; });
        _isWait = true;
    }

private:
    bool _isWait = true;
};

}
