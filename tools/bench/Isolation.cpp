/*
 * Runs a measurement in a forked child and brings the result back through a pipe as raw bytes. The
 * parent adds the peak memory it learns on reaping the child, then deletes the temporary data
 * folder. Success is judged by whether a whole result arrives, not by the child's exit status.
 */
#include "bench/Isolation.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/core/Log.h"

namespace Orvanstead::Bench {
namespace {

constexpr double KILOBYTES_PER_MEGABYTE = 1024;

bool MeasureAndSend(const std::function<Measurement()>& measure, int pipe) try {
    const Measurement result = measure();
    return Platform::Log::ErrorCount() == 0 && ::write(pipe, &result, sizeof result) == sizeof result;
} catch (const std::exception& failure) {
    std::cerr << "orvanstead-bench: " << failure.what() << '\n';
    return false;
}

}

std::optional<Measurement> MeasureInIsolation(const std::function<Measurement()>& measure) {
    std::string dataHome = std::filesystem::temp_directory_path() / "orvanstead-bench-XXXXXX";
    std::array<int, 2> ends{};
    if (!::mkdtemp(dataHome.data()) || ::pipe(ends.data()) != 0) return {};
    const auto [readEnd, writeEnd] = ends;

    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent.
        std::_Exit(MeasureAndSend(measure, writeEnd) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    ::close(writeEnd);

    Measurement result;
    // With the parent's own write end closed, a child that sends nothing ends this read with zero
    // bytes; otherwise it would wait forever.
    const bool hasResult = ::read(readEnd, &result, sizeof result) == sizeof result;
    ::close(readEnd);
    rusage usage{};
    if (child > 0) ::wait4(child, nullptr, 0, &usage);
    std::filesystem::remove_all(dataHome);

    result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / KILOBYTES_PER_MEGABYTE;
    return hasResult ? std::optional(result) : std::nullopt;
}

}
