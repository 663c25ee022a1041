/*
 * Derives calendar times from the shared clock and the system's time zone.
 */
#include "platform/system/WallClock.h"

#include <ctime>

#include "platform/core/Clock.h"
#include "platform/core/Time.h"

namespace Platform::WallClock {
namespace {

constexpr double SECONDS_PER_HOUR = 3600;

double UtcOffsetSeconds() {
    const auto now = static_cast<std::time_t>(Time::Clock().UtcMilliseconds() / 1000);
    std::tm local{};
    // Includes daylight saving at that moment: 19800 seconds become 5.5 hours. If the conversion
    // fails, local time equals UTC.
    return ::localtime_r(&now, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

}

DateTime UtcNow() { return DateTime::FromUnixMilliseconds(Time::Clock().UtcMilliseconds()); }
DateTime LocalNow() { return UtcNow().AddSeconds(UtcOffsetSeconds()); }
double UtcOffsetHours() { return UtcOffsetSeconds() / SECONDS_PER_HOUR; }

}
