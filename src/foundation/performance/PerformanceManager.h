#pragma once

#include "foundation/performance/FpsMonitor.h"

namespace QfPerformance {

/// Samples the frame rate in an endless chain of windows. The figures go nowhere in this game.
class PerformanceManager {
public:
    static PerformanceManager& Instance();

    void StartMeasurement();
    void Pause() { _fpsMonitor.Pause(); }
    void Resume() { _fpsMonitor.Resume(); }
    /// Stops the sampling and destroys the instance; the next `Instance` is a new one.
    static void Cleanup();

    void OnMeasurementComplete(float /*duration*/, float /*minFps*/, float /*maxFps*/, float /*avgFps*/) {
        StartMeasurement();
    }
    void OnLowFpsDetected(float /*fps*/) {}
    void SendFpsDataAsync(float /*duration*/, float /*minFps*/, float /*maxFps*/, float /*avgFps*/) {}

private:
    FpsMonitor _fpsMonitor;
};

}
