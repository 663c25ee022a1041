#pragma once

#include <limits>

#include "platform/core/Action.h"
#include "platform/core/RoutineHandle.h"

namespace QfPerformance {

/// Measures frame rates over a window of unscaled time, leaving pauses out. It runs as a routine of `App`.
class FpsMonitor {
public:
    /// The window's length, then its lowest, highest and average rate.
    using CompleteAction = Platform::Action<float, float, float, float>;

    CompleteAction OnMeasurementComplete;
    Platform::Action<float> OnLowFpsEvent;
    float measurementDuration = 100;
    int targetFps = 20;

    FpsMonitor() = default;
    FpsMonitor(const FpsMonitor&) = delete;
    FpsMonitor& operator=(const FpsMonitor&) = delete;
    ~FpsMonitor() { Dispose(); }

    /// `onLowFpsEvent` is called once for each fall below `targetFps`. `onComplete` may start the next window.
    void StartMeasurement(CompleteAction onComplete, Platform::Action<float> onLowFpsEvent);
    void StopMeasurement();
    /// Forgets the figures so far, and goes on measuring.
    void ResetMeasurement() { _window = {}; }
    void Pause();
    void Resume();
    void Dispose() { StopMeasurement(); }

private:
    struct Window {
        int totalFrameCount = 0;
        float minFps = std::numeric_limits<float>::max();
        float maxFps = std::numeric_limits<float>::lowest();
        double totalTime = 0;
        double totalPauseDuration = 0;
    };

    Platform::Routine Measure();
    void CountFrame();

    Platform::RoutineHandle _currentCoroutine;
    Window _window;
    double _startTime = 0;
    double _pauseStartTime = 0;
    bool _isPaused = false;
    bool _isLowFpsTriggered = false;
};

}
