#pragma once

#include <cstdint>
#include <string>

#include "foundation/Namespaces.h"
#include "platform/system/DateTime.h"

namespace Quillfern::inline Analytics::inline Session {

/// The stored record of use. Its fields are the file's texts; the accessors convert them, reading a malformed
/// duration as zero and a malformed time as now. Durations are whole seconds, and all times UTC.
struct SessionData {
    std::string sessionStartTime;
    std::string elapsedTime;
    /// Sessions begun on `currentDate`, the present one included.
    int sessionCount = 0;
    std::string sessionId;
    std::string todayPlayTime;
    std::string totalPlayTime;
    std::string userTotalPlayTime;
    std::string currentDate;
    std::string lastSessionEndTime;

    DateTime SessionStartTimeDateTime() const { return ReadTime(sessionStartTime); }
    DateTime LastSessionEndTimeDateTime() const { return ReadTime(lastSessionEndTime); }
    std::int64_t ElapsedTimeSpan() const { return ReadDuration(elapsedTime); }
    std::int64_t TodayPlayTimeSpan() const { return ReadDuration(todayPlayTime); }
    std::int64_t TotalPlayTimeSpan() const { return ReadDuration(totalPlayTime); }
    std::int64_t UserTotalPlayTimeSpan() const { return ReadDuration(userTotalPlayTime); }
    const std::string& SessionIdGuid() const { return sessionId; }

    void SetSessionStartTimeDateTime(DateTime time) { sessionStartTime = time.ToIso(); }
    void SetLastSessionEndTimeDateTime(DateTime time) { lastSessionEndTime = time.ToIso(); }
    void SetElapsedTimeSpan(std::int64_t seconds) { elapsedTime = DurationText(seconds); }
    void SetTodayPlayTimeSpan(std::int64_t seconds) { todayPlayTime = DurationText(seconds); }
    void SetTotalPlayTimeSpan(std::int64_t seconds) { totalPlayTime = DurationText(seconds); }
    void SetUserTotalPlayTimeSpan(std::int64_t seconds) { userTotalPlayTime = DurationText(seconds); }

    /// Gives every missing or malformed field its first value, which makes a new record of an empty one.
    void Complete(DateTime now);
    void BeginSession(DateTime now);
    /// Starts today's play time afresh when `now` is on another day; true if it was.
    bool TurnDay(DateTime now);
    void CountSecond();

private:
    static DateTime ReadTime(const std::string& text);
    static std::int64_t ReadDuration(const std::string& text);
    /// "hh:mm:ss", with the days and a point in front once there are any.
    static std::string DurationText(std::int64_t seconds);
};

}
