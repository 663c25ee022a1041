#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// An instant on the Gregorian calendar, to a tenth of a microsecond. It carries no zone: it is UTC unless it came
/// from `WallClock::LocalNow` or was shifted by hand.
class DateTime {
public:
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    /// The earliest there is: the first of January of the year 1.
    DateTime() = default;

    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    /// Nothing for a day or a time that does not exist.
    static std::optional<DateTime> FromFields(const Fields& fields);
    /// Reads "2024-05-01", "2024-05-01T09:30:00.5Z" or "2024-05-01T18:30:00+09:00". No zone means UTC.
    static std::optional<DateTime> ParseIso(std::string_view text);

    Fields Split() const;
    /// Midnight at the start of this day.
    DateTime Date() const;
    /// Stays within the years 1 to 9999.
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(DateTime earlier) const;
    /// How many midnights lie between the two.
    int DaysSince(DateTime earlier) const;

    /// "2024-05-01T09:30:00.0000000Z"
    std::string ToIso() const;
    /// "2024-05-01"
    std::string ToIsoDate() const;
    /// "5/1/2024 9:30:00 AM"
    std::string ToUsText() const;

    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(int64_t ticks) : _ticks(ticks) {}

    int64_t _ticks = 0;
};

}
