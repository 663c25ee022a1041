#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace Platform {

enum class LogLevel { Info, Warning, Error, Exception };

/// Writes lines to standard error, from any thread.
namespace Log {

void Write(LogLevel level, std::string_view message);
inline void Info(std::string_view message) { Write(LogLevel::Info, message); }
inline void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void Error(std::string_view message) { Write(LogLevel::Error, message); }
void Exception(const std::exception_ptr& failure);

/// Drops the entries below `lowest`. Exceptions always pass.
void SetFilter(LogLevel lowest);
bool Passes(LogLevel level);

/// Raised for each entry that passes on the main thread, except those that its own handlers write.
Event<const std::string&, LogLevel>& OnMainThreadEntry();

/// Error and exception entries so far.
int ErrorCount();

/// Runs `work`, and logs what it throws instead of passing that on.
template <class Work>
void Guard(Work&& work) {
    try {
        work();
    } catch (...) {
        Exception(std::current_exception());
    }
}

}
}
