/*
 * Reads the clocks and memory figures of the running process, and folds each frame's cost into a
 * running measurement.
 */
#include "bench/Measurement.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "platform/render/Graphics.h"

namespace Orvanstead::Bench {

Cost Cost::Now() {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now().time_since_epoch();
    return {wall.count(), static_cast<double>(std::clock()) / CLOCKS_PER_SEC};
}

Footprint Footprint::Now() {
    constexpr double BYTES_PER_MEGABYTE = 1024.0 * 1024.0;
    // Its second figure is the resident pages.
    std::ifstream pages("/proc/self/statm");
    double total = 0, resident = 0;
    pages >> total >> resident;
    // Large blocks that malloc maps directly are counted in `hblkhd`, apart from `uordblks`, so
    // the heap figure needs both.
    const struct mallinfo2 heap = ::mallinfo2();
    return {.resident = resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / BYTES_PER_MEGABYTE,
            .heap = static_cast<double>(heap.uordblks + heap.hblkhd) / BYTES_PER_MEGABYTE};
}

void Measurement::AddFrame(Cost cost) {
    ++frames;
    total = total + cost;
    // The worst frame is picked by wall time alone, and its processor time comes along with it.
    if (cost.wall > worst.wall) worst = cost;
    draws = Platform::Graphics::Stats().draws;
    triangles = Platform::Graphics::Stats().triangles;
}

}
