/*
 * Takes one rate per frame in a coroutine until the window is full, then reports the lowest,
 * highest and average.
 */
#include "foundation/performance/FpsMonitor.h"

#include <algorithm>

#include "foundation/startup/App.h"
#include "platform/core/Time.h"

namespace QfPerformance {

using namespace Quillfern;

void FpsMonitor::StartMeasurement(CompleteAction onComplete, Action<float> onLowFpsEvent) {
    // Ends the running routine and clears its figures first, so that two routines never count into
    // one window. The pause flag is not touched.
    StopMeasurement();
    OnMeasurementComplete = std::move(onComplete);
    OnLowFpsEvent = std::move(onLowFpsEvent);
    _startTime = Time::Unscaled();
    _currentCoroutine = App::Coroutine(Measure());
}

void FpsMonitor::StopMeasurement() {
    if (_currentCoroutine) App::CancelCoroutine(_currentCoroutine);
    _currentCoroutine = {};
    ResetMeasurement();
}

void FpsMonitor::Pause() {
    // A repeated Pause keeps the first start time, so the whole pause is deducted.
    if (!std::exchange(_isPaused, true)) _pauseStartTime = Time::Unscaled();
}

void FpsMonitor::Resume() {
    if (std::exchange(_isPaused, false)) _window.totalPauseDuration += Time::Unscaled() - _pauseStartTime;
}

Routine FpsMonitor::Measure() {
    while (true) {
        if (!_isPaused) CountFrame();
        if (_window.totalTime >= measurementDuration) break;
        co_await NextFrame{};
    }
    const auto average = static_cast<float>(_window.totalFrameCount / _window.totalTime);
    OnMeasurementComplete(measurementDuration, _window.minFps, _window.maxFps, average);
}

void FpsMonitor::CountFrame() {
    const float rate = 1 / Time::UnscaledDelta();
    _window.minFps = std::min(_window.minFps, rate);
    _window.maxFps = std::max(_window.maxFps, rate);
    ++_window.totalFrameCount;
    // Started at 10, now 75, with 5 seconds paused: 60 seconds measured.
    _window.totalTime = Time::Unscaled() - _startTime - _window.totalPauseDuration;

    const bool isLow = rate < static_cast<float>(targetFps);
    // With a target of 20, the rates 30, 18, 15, 25, 19 raise the event at 18 and at 19.
    const bool wasLow = std::exchange(_isLowFpsTriggered, isLow);
    if (isLow && !wasLow) OnLowFpsEvent(rate);
}

}
