#include "bench/Measurement.h"

#include <chrono>
#include <ctime>

#include "platform/render/Graphics.h"

namespace Orvanstead::Bench {

Cost Cost::Now() {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now().time_since_epoch();
    return {wall.count(), static_cast<double>(std::clock()) / CLOCKS_PER_SEC};
}

void Measurement::AddFrame(Cost cost) {
    ++frames;
    total = total + cost;
    if (cost.wall > worst.wall) worst = cost;
    draws = Platform::Graphics::Stats().draws;
    triangles = Platform::Graphics::Stats().triangles;
}

}
