#include "services/session/SessionData.h"

#include <algorithm>
#include <limits>

#include "platform/core/Format.h"
#include "platform/system/Uuid.h"
#include "platform/system/WallClock.h"

namespace Quillfern::inline Analytics::inline Session {
namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86'400;

}

void SessionData::Complete(DateTime now) {
    for (std::string* time : {&sessionStartTime, &lastSessionEndTime}) {
        *time = DateTime::ParseIso(*time).value_or(now).ToIso();
    }
    for (std::string* duration : {&elapsedTime, &todayPlayTime, &totalPlayTime, &userTotalPlayTime}) {
        *duration = DurationText(ReadDuration(*duration));
    }
    currentDate = DateTime::ParseIso(currentDate).value_or(now).ToIsoDate();
    sessionCount = std::max(sessionCount, 0);
    if (sessionId.empty()) sessionId = Uuid::New();
}

void SessionData::BeginSession(DateTime now) {
    SetSessionStartTimeDateTime(now);
    SetElapsedTimeSpan(0);
    if (sessionCount < std::numeric_limits<int>::max()) ++sessionCount;
}

bool SessionData::TurnDay(DateTime now) {
    if (currentDate == now.ToIsoDate()) return false;
    currentDate = now.ToIsoDate();
    SetTodayPlayTimeSpan(0);
    return true;
}

void SessionData::CountSecond() {
    SetElapsedTimeSpan(ElapsedTimeSpan() + 1);
    SetTodayPlayTimeSpan(TodayPlayTimeSpan() + 1);
    SetTotalPlayTimeSpan(TotalPlayTimeSpan() + 1);
    SetUserTotalPlayTimeSpan(UserTotalPlayTimeSpan() + 1);
}

DateTime SessionData::ReadTime(const std::string& text) {
    return DateTime::ParseIso(text).value_or(WallClock::UtcNow());
}

std::int64_t SessionData::ReadDuration(const std::string& text) {
    const std::size_t point = text.find('.');
    const bool hasDays = point < text.find(':');
    const auto days = hasDays ? Parse<int>(text.substr(0, point)) : 0;
    // What follows the days reads like a time on the calendar's first day.
    const auto time = DateTime::ParseIso("0001-01-01T" + text.substr(hasDays ? point + 1 : 0));
    if (!days || *days < 0 || !time) return 0;
    return *days * SECONDS_PER_DAY + static_cast<std::int64_t>(time->SecondsSince(DateTime()));
}

std::string SessionData::DurationText(std::int64_t seconds) {
    const std::string time = Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return seconds < SECONDS_PER_DAY ? time : Format("{0}.{1}", seconds / SECONDS_PER_DAY, time);
}

}
