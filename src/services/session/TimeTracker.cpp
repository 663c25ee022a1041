/*
 * Counts play time on a worker thread, which changes the record under `_mutex`, saves a copy
 * without it, and then waits until the interval ends or `Stop` clears `_isRunning`. Pausing only
 * sets a flag that the thread reads at its next tick, so the thread keeps waking meanwhile.
 */
#include "services/session/TimeTracker.h"

#include <cmath>
#include <thread>

#include "platform/system/WallClock.h"
#include "services/session/SessionFileManager.h"

namespace Quillfern::inline Analytics::inline Session {
namespace {

// 5 * 60 = 300 seconds. The comparisons are strict, so a gap of exactly 300 still belongs to the
// same session.
constexpr double TIMEOUT_SECONDS = TimeTracker::SessionTimeoutMinutes * 60;

}

struct TimeTracker::Thread : std::jthread {
    using std::jthread::jthread;
};

// The thread may tick before the constructor returns. `_trackingThread` must therefore stay the
// last member, so that everything the thread touches is built first.
TimeTracker::TimeTracker(SessionData sessionData, int tickMilliseconds)
    : _sessionData(std::move(sessionData)),
      _lastCheckedTime(WallClock::UtcNow()),
      _trackingThread(std::make_unique<Thread>([this, tickMilliseconds] { TrackSessionTime(tickMilliseconds); })) {}

TimeTracker::~TimeTracker() { Stop(); }

void TimeTracker::Stop() {
    {
        // Changing the flag under the mutex keeps the notice from falling between the thread's
        // check and its wait.
        const std::scoped_lock lock(_mutex);
        _isRunning = false;
    }
    _stopped.notify_one();
    // The `jthread` destructor joins. The mutex must be free by now, because the thread needs it
    // to leave its wait. A repeated call finds an empty pointer and does nothing.
    _trackingThread.reset();
}

SessionData TimeTracker::Snapshot() const {
    const std::scoped_lock lock(_mutex);
    return _sessionData;
}

bool TimeTracker::ShouldStartNewSession(const SessionData& sessionData, DateTime currentTime) {
    return currentTime.SecondsSince(sessionData.LastSessionEndTimeDateTime()) > TIMEOUT_SECONDS;
}

void TimeTracker::SetPaused(bool isPaused) {
    const std::scoped_lock lock(_mutex);
    _isPaused = isPaused;
}

void TimeTracker::TrackSessionTime(int tickMilliseconds) {
    std::unique_lock lock(_mutex);
    do {
        // In a do-while loop, `continue` goes on to the wait, so a paused thread neither spins nor
        // misses a stop. `_lastCheckedTime` stands still meanwhile, so a pause of more than 300
        // seconds begins a new session at the next counted tick.
        if (_isPaused) continue;
        CountTick(WallClock::UtcNow());
        // A copy is saved, so that no reader waits for the disk.
        SessionData record = _sessionData;
        lock.unlock();
        SessionFileManager::SaveSessionData(record, record.ElapsedTimeSpan());
        lock.lock();
    } while (!_stopped.wait_for(lock, std::chrono::milliseconds(tickMilliseconds), [this] { return !_isRunning; }));
}

void TimeTracker::CountTick(DateTime now) {
    // The absolute value makes a clock that was set back by more than 300 seconds begin a new
    // session too. A tick 120 seconds after the last one keeps the session and adds one second,
    // not 120.
    if (std::abs(now.SecondsSince(_lastCheckedTime)) > TIMEOUT_SECONDS) _sessionData.BeginSession(now);
    _sessionData.TurnDay(now);
    _sessionData.CountSecond();
    _lastCheckedTime = now;
}

}
