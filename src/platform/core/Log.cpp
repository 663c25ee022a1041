/*
 * Prints each entry that passes the filter as one line on standard error, then announces it if it
 * came from the main thread. Filter and count are atomic because any thread may write, while the
 * announcing flag is touched on the main thread alone. A handler that throws comes back into
 * `Write` through `Guard`.
 */
#include "platform/core/Log.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>

namespace Platform::Log {
namespace {

// Indexed by the value of `LogLevel`, so both must keep the same order.
constexpr std::array<std::string_view, 4> PREFIXES{"", "warning: ", "error: ", "exception: "};

std::atomic<LogLevel> lowestShown = LogLevel::Info;
std::atomic<int> errorCount = 0;
bool isAnnouncing = false;

bool IsMainThread() { return gettid() == getpid(); }

}

void Write(LogLevel level, std::string_view message) {
    if (!Passes(level)) return;
    if (level >= LogLevel::Error) ++errorCount;

    // One write for the whole line, so that those of two threads never mix.
    const std::string line = std::string(PREFIXES[static_cast<std::size_t>(level)]).append(message) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);

    // While the flag is set, a handler's own entries are printed and counted but not announced,
    // which prevents endless recursion.
    if (!IsMainThread() || isAnnouncing) return;
    isAnnouncing = true;
    Guard([&] { OnMainThreadEntry()(std::string(message), level); });
    isAnnouncing = false;
}

void Exception(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        Write(LogLevel::Exception, known.what());
    } catch (...) {
        Write(LogLevel::Exception, "Unknown failure");
    }
}

void SetFilter(LogLevel lowest) { lowestShown = lowest; }
bool Passes(LogLevel level) { return level >= lowestShown; }
int ErrorCount() { return errorCount; }

Event<const std::string&, LogLevel>& OnMainThreadEntry() {
    static Event<const std::string&, LogLevel> event;
    return event;
}

}
