/*
 * Creates the instance on first use and starts each new window from the end of the last.
 */
#include "foundation/performance/PerformanceManager.h"

#include <optional>

namespace QfPerformance {
namespace {

std::optional<PerformanceManager> instance;

}

PerformanceManager& PerformanceManager::Instance() { return instance ? *instance : instance.emplace(); }

void PerformanceManager::StartMeasurement() {
    // The lambdas hold a bare `this`; the monitor storing them is its member.
    _fpsMonitor.StartMeasurement([this](auto... figures) { OnMeasurementComplete(figures...); },
                                 [this](float fps) { OnLowFpsDetected(fps); });
}

void PerformanceManager::Cleanup() { instance.reset(); }

}
