/*
 * Counts time in ticks of a tenth of a microsecond from the start of the year 1, and converts that
 * count to and from calendar fields, Unix time and text. Whatever makes a `DateTime` here keeps
 * the count between 0 and `LAST_TICK`; the divisions and remainders in `Split`, `Date` and
 * `DaysSince` rely on its never being negative. `ParseIso` reads the text with `IsoReader`, checks
 * the fields in `FromFields` and applies fraction and zone last, through `AddSeconds`.
 */
#include "platform/system/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/system/Encoding.h"

namespace Platform {
namespace {

namespace chrono = std::chrono;

constexpr int64_t TICKS_PER_SECOND = 10'000'000;
constexpr int64_t SECONDS_PER_DAY = 86'400;
constexpr int64_t TICKS_PER_DAY = TICKS_PER_SECOND * SECONDS_PER_DAY;
constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;
// One tick before the year 10000 begins.
constexpr int64_t LAST_TICK = (chrono::sys_days(chrono::year(10000) / 1 / 1) - FIRST_DAY).count() * TICKS_PER_DAY - 1;
// A default `sys_days` is the first of January 1970, 719'162 days after `FIRST_DAY`.
constexpr int64_t UNIX_EPOCH_TICKS = (chrono::sys_days() - FIRST_DAY).count() * TICKS_PER_DAY;

/// Takes the pieces of an ISO 8601 text from the left; each step says whether it found what it wanted.
struct IsoReader {
    // What is still unread. `Skip` and `Number` leave it alone when they fail, but the longer
    // steps may fail with part of it taken, so the whole parse must then be given up.
    std::string_view rest;

    bool Skip(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }

    bool Number(size_t digits, int& value) {
        // If only digits are left the search gives `npos`, which passes as well.
        if (rest.size() < digits || rest.find_first_not_of("0123456789") < digits) return false;
        value = 0;
        for (const char digit : rest.substr(0, digits)) value = value * 10 + (digit - '0');
        rest.remove_prefix(digits);
        return true;
    }

    bool Day(DateTime::Fields& fields) {
        return Number(4, fields.year) && Skip('-') && Number(2, fields.month) && Skip('-') && Number(2, fields.day);
    }

    bool Time(DateTime::Fields& fields, double& fraction) {
        if (!Number(2, fields.hour) || !Skip(':') || !Number(2, fields.minute)) return false;
        // Seconds may be left out, but a colon after the minutes demands them.
        if (Skip(':') && !Number(2, fields.second)) return false;
        if (!Skip('.')) return true;
        double place = 1;
        // Each digit counts a tenth of the one before: ".25" adds 0.2, then 0.05. A point with no
        // digit after it leaves `place` at 1, which fails below.
        for (int digit = 0; Number(1, digit);) fraction += digit * (place /= 10);
        return place < 1;
    }

    bool Zone(int& secondsAhead) {
        if (rest.empty() || Skip('Z')) return true;
        const bool behind = Skip('-');
        int hours = 0;
        int minutes = 0;
        if (!(behind || Skip('+')) || !Number(2, hours)) return false;
        // Minutes may be left out or follow without a colon: "+09", "+0930" and "+09:30" all pass,
        // while "+09:" does not.
        if ((Skip(':') || !rest.empty()) && !Number(2, minutes)) return false;
        secondsAhead = (hours * 3600 + minutes * 60) * (behind ? -1 : 1);
        return true;
    }
};

}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t TICKS_PER_MILLISECOND = TICKS_PER_SECOND / 1000;
    // A clock set wildly wrong gives the first or last day there is, as adding time to a date does.
    const int64_t first = -UNIX_EPOCH_TICKS / TICKS_PER_MILLISECOND, last = first + LAST_TICK / TICKS_PER_MILLISECOND;
    // Clamping comes before the multiplication, which could otherwise overflow.
    return DateTime(UNIX_EPOCH_TICKS + std::clamp(milliseconds, first, last) * TICKS_PER_MILLISECOND);
}

std::optional<DateTime> DateTime::FromFields(const Fields& fields) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The ranges are checked before the calendar types are made, since those hold month and day in
    // narrow types that cannot take every `int`.
    if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31)) return {};
    if (!within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) || !within(fields.second, 0, 59)) return {};
    const auto date = chrono::year(fields.year) / fields.month / fields.day;
    // Catches days that their month lacks, such as 30 February, or 29 February outside a leap
    // year.
    if (!date.ok()) return {};

    const int64_t days = (chrono::sys_days(date) - FIRST_DAY).count();
    const int seconds = fields.hour * 3600 + fields.minute * 60 + fields.second;
    return DateTime(days * TICKS_PER_DAY + seconds * TICKS_PER_SECOND);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    IsoReader reader{Encoding::Trim(text)};
    Fields fields;
    double fraction = 0;
    int secondsAhead = 0;
    if (!reader.Day(fields)) return {};
    // A date alone means midnight. Once a "T" or a space follows, a valid time must come too.
    if ((reader.Skip('T') || reader.Skip(' ')) && !(reader.Time(fields, fraction) && reader.Zone(secondsAhead)))
        return {};

    const auto written = FromFields(fields);
    if (!written || !reader.rest.empty()) return {};
    // A zone ahead of UTC is subtracted: 18:30 at "+09:00" is 32'400 seconds less, 09:30 UTC.
    return written->AddSeconds(fraction - secondsAhead);
}

DateTime::Fields DateTime::Split() const {
    const chrono::year_month_day date(FIRST_DAY + chrono::days(_ticks / TICKS_PER_DAY));
    const int seconds = static_cast<int>(_ticks % TICKS_PER_DAY / TICKS_PER_SECOND);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

DateTime DateTime::Date() const { return DateTime(_ticks - _ticks % TICKS_PER_DAY); }

DateTime DateTime::AddSeconds(double seconds) const {
    // NaN would pass through the clamp, and rounding it gives no defined result.
    if (std::isnan(seconds)) return *this;
    constexpr auto LONGEST = static_cast<double>(LAST_TICK);
    // With the shift held to the length of the whole calendar, neither the rounding nor the sum
    // below can overflow.
    const int64_t shift = std::llround(std::clamp(seconds * TICKS_PER_SECOND, -LONGEST, LONGEST));
    return DateTime(std::clamp<int64_t>(_ticks + shift, 0, LAST_TICK));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_ticks - earlier._ticks) / TICKS_PER_SECOND;
}

int DateTime::DaysSince(DateTime earlier) const {
    // Each side is cut to whole days before subtracting, so 23:59 to 00:01 the next day is 1. The
    // result is negative if `earlier` is in fact later.
    return static_cast<int>(_ticks / TICKS_PER_DAY - earlier._ticks / TICKS_PER_DAY);
}

std::string DateTime::ToIso() const {
    const Fields at = Split();
    // A second has 10'000'000 ticks, hence seven digits: half a second prints as 5000000.
    return fmt::format("{}T{:02}:{:02}:{:02}.{:07}Z", ToIsoDate(), at.hour, at.minute, at.second,
                       _ticks % TICKS_PER_SECOND);
}

std::string DateTime::ToIsoDate() const {
    const Fields at = Split();
    return fmt::format("{:04}-{:02}-{:02}", at.year, at.month, at.day);
}

std::string DateTime::ToUsText() const {
    const Fields at = Split();
    // Maps the hour to a 12-hour clock: 0 and 12 give 12, 13 gives 1.
    return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", at.month, at.day, at.year, (at.hour + 11) % 12 + 1, at.minute,
                       at.second, at.hour < 12 ? "AM" : "PM");
}

}
