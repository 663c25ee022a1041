#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

#include "services/session/SessionData.h"

namespace Quillfern::inline Analytics::inline Session {

/// The ticker: a thread that adds one second to the record at each tick and saves it. The first tick comes at once.
class TimeTracker {
public:
    /// A longer gap between two ticks begins a new session.
    static constexpr int SessionTimeoutMinutes = 5;

    explicit TimeTracker(SessionData sessionData, int tickMilliseconds = 1000);
    TimeTracker(const TimeTracker&) = delete;
    TimeTracker& operator=(const TimeTracker&) = delete;
    ~TimeTracker();

    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// Wakes the thread and joins it.
    void Stop();
    bool IsRunning() const { return _trackingThread != nullptr; }

    /// The record as of the latest tick.
    SessionData Snapshot() const;

    static bool ShouldStartNewSession(const SessionData& sessionData, DateTime currentTime);

private:
    struct Thread;

    void SetPaused(bool isPaused);
    void TrackSessionTime(int tickMilliseconds);
    void CountTick(DateTime now);

    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    SessionData _sessionData;
    DateTime _lastCheckedTime;
    bool _isRunning = true;
    bool _isPaused = false;
    std::unique_ptr<Thread> _trackingThread;
};

}
