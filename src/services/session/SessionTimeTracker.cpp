/*
 * Keeps the single `TimeTracker` behind a mutex and turns snapshots of its record into plain
 * numbers. `Initialize` loads the record, completes it and begins a session before the ticker
 * receives it, and `Quit` stops the ticker and writes the closing record. The stopped tracker
 * stays in place, so the getters go on answering with the last counted values.
 */
#include "services/session/SessionTimeTracker.h"

#include <optional>
#include <stdexcept>

#include "platform/system/WallClock.h"
#include "services/session/SessionFileManager.h"
#include "services/session/TimeTracker.h"

namespace Quillfern::inline Analytics::inline Session::SessionTimeTracker {
namespace {

std::mutex lockObj;
std::optional<TimeTracker> timeTracker;

SessionData Record() {
    const std::scoped_lock lock(lockObj);
    if (!timeTracker) throw std::logic_error("SessionTimeTracker instance has not been initialized.");
    return timeTracker->Snapshot();
}

}

void Initialize() {
    const std::scoped_lock lock(lockObj);
    if (timeTracker) return;

    const DateTime now = WallClock::UtcNow();
    SessionData record = SessionFileManager::LoadSessionData().value_or(SessionData());
    record.Complete(now);
    // The count belongs to the current day, so one left from an earlier day has to go before this
    // session is begun.
    if (record.TurnDay(now)) record.sessionCount = 0;
    record.BeginSession(now);
    timeTracker.emplace(std::move(record));
}

void Pause() {
    const std::scoped_lock lock(lockObj);
    if (timeTracker) timeTracker->Pause();
}

void Resume() {
    const std::scoped_lock lock(lockObj);
    if (timeTracker) timeTracker->Resume();
}

void Quit() {
    const std::scoped_lock lock(lockObj);
    // A second quit must not write the file again: the data folder may have been wiped since the first.
    if (!timeTracker || !timeTracker->IsRunning()) return;

    // Joining while `lockObj` is held works because the ticker's thread takes only the tracker's
    // own mutex. Code that runs in a tick must not call the functions of this namespace.
    timeTracker->Stop();
    SessionData record = timeTracker->Snapshot();
    // The end time is set on a copy, so it reaches the file but not the getters.
    record.SetLastSessionEndTimeDateTime(WallClock::UtcNow());
    SessionFileManager::SaveSessionData(record, record.ElapsedTimeSpan());
}

int GetSessionCount() { return Record().sessionCount; }
double GetElapsedTimeSeconds() { return static_cast<double>(Record().ElapsedTimeSpan()); }
double GetTodayPlayTimeSeconds() { return static_cast<double>(Record().TodayPlayTimeSpan()); }
double GetTotalPlayTimeSeconds() { return static_cast<double>(Record().TotalPlayTimeSpan()); }
double GetUserTotalPlayTimeSeconds() { return static_cast<double>(Record().UserTotalPlayTimeSpan()); }
DateTime GetSessionStartTimeDateTime() { return Record().SessionStartTimeDateTime(); }

}
