/*
 * Turns the current call stack into text with the backtrace functions of the C library, up to 48
 * frames deep.
 */
#include "platform/system/StackTrace.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace Platform::StackTrace {

std::string Capture() {
    std::array<void*, 48> frames{};
    const int count = ::backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, void (*)(void*)> lines(::backtrace_symbols(frames.data(), count), std::free);

    std::string trace;
    // Frame 0 is this function itself. Without symbols the text stays empty.
    for (int i = 1; lines && i < count; ++i) trace.append(lines.get()[i]).append("\n");
    return trace;
}

}
