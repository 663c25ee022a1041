#pragma once

#include <limits>
#include <optional>
#include <string>

#include "foundation/Namespaces.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace Quillfern::inline Util {

/// Holds a routine until somebody reports success or failure. It must outlive its waits.
class PassFlag {
public:
    enum class EResult { None, Timeout, Succeed, Failed };

    EResult Result() const { return _result; }
    bool IsPassed() const { return _result == EResult::Succeed; }
    void SetPassed(bool succeedOrFailed) { _result = succeedOrFailed ? EResult::Succeed : EResult::Failed; }
    void Reset() { _result = EResult::None; }

    /// `log` is written in each frame of the wait.
    Routine Wait(std::optional<std::string> log = {}) {
        return Wait(std::numeric_limits<float>::infinity(), std::move(log));
    }

    /// The limit is real time.
    Routine Wait(float timeoutSec, std::optional<std::string> log = {}) {
        const double start = Time::Realtime();
        while (_result == EResult::None && Time::Realtime() - start < timeoutSec) {
            if (log) Log::Info(*log);
            co_await NextFrame{};
        }
        if (_result == EResult::None) _result = EResult::Timeout;
    }

private:
    EResult _result = EResult::None;
};

}
