/*
 * Reads dates by a small format language and writes remaining time as short text. ParseExact does
 * the reading and answers a misfit with an empty result, which ParseDateTime turns into a logged
 * error and a default date. The remaining-time functions share WholeSeconds, which drops
 * fractions, and pick their units by the size of the result.
 */
#include "extras/text/TimeUtil.h"

#include <algorithm>
#include <array>

#include "foundation/logging/LogClassPrinter.h"
#include "platform/core/Format.h"

namespace Quillfern::inline Util::TimeUtil {
namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

// Negative values and NaN fail the comparison and give 0. The upper limit keeps the cast within 64
// bits, even for infinity.
std::int64_t WholeSeconds(double seconds) {
    constexpr double LONGEST = 1e18;
    return seconds > 0 ? static_cast<std::int64_t>(std::min(seconds, LONGEST)) : 0;
}

// Length of the leading run of `characters`. When the whole text matches, the search returns
// `npos`, which the minimum turns into the size.
std::size_t RunOf(std::string_view text, std::string_view characters) {
    return std::min(text.find_first_not_of(characters), text.size());
}

}

std::optional<DateTime> ParseExact(std::string_view text, std::string_view format) {
    constexpr std::string_view LETTERS = "yMdHms";
    // Added to a year written with one or two letters: "24" under "yy" is 2024.
    constexpr int CENTURY = 2000;
    DateTime::Fields date;
    // Must keep the order of LETTERS, as a letter's index there picks the field here. Fields the
    // format leaves out keep their defaults.
    const std::array fields{&date.year, &date.month, &date.day, &date.hour, &date.minute, &date.second};
    while (!format.empty()) {
        const std::size_t run = RunOf(format, format.substr(0, 1));
        std::size_t length = run;
        if (const std::size_t field = LETTERS.find(format.front()); field != std::string_view::npos) {
            // A run of two or more letters needs exactly that many digits. A single letter takes a
            // second digit if there is one: "M/d" reads both "7/4" and "12/25".
            length = RunOf(text.substr(0, std::max<std::size_t>(run, 2)), "0123456789");
            const std::optional<int> number = Parse<int>(text.substr(0, length));
            if (length < run || !number) return {};
            *fields[field] = *number + (format.front() == 'y' && run <= 2 ? CENTURY : 0);
        } else if (!text.starts_with(format.substr(0, run))) {
            return {};
        }
        // The two lengths differ when a single letter has read two digits.
        text.remove_prefix(length);
        format.remove_prefix(run);
    }
    // Text left over is a misfit too.
    return text.empty() ? DateTime::FromFields(date) : std::nullopt;
}

DateTime ParseDateTime(std::string_view dateTimeText, std::string_view dateFormat) {
    static const LogClassPrinter printer("TimeUtil", "#FF0000");
    const std::optional<DateTime> date = ParseExact(dateTimeText, dateFormat);
    if (!date) printer.Error("ParseDateTime", Format("{0}를 파싱할 수 없습니다.", dateTimeText));
    return date.value_or(DateTime());
}

std::string GetEndedText() { return "Ended"; }

std::string GetRemainTimeText_mmss(double seconds) {
    const std::int64_t whole = WholeSeconds(seconds);
    // Tests the unrounded value, so 0.4 seconds gives "00:00" and not yet the ended text. Minutes
    // are not limited to 59.
    return seconds > 0 ? Format("{0:00}:{1:00}", whole / MINUTE, whole % MINUTE) : GetEndedText();
}

std::string GetRemainTimeText(double seconds) {
    const std::int64_t whole = WholeSeconds(seconds);
    // Smaller units are dropped, not rounded: 104400 seconds is "1d 5h", and one second less is
    // "1d 4h".
    if (whole >= DAY) return Format("{0}d {1}h", whole / DAY, whole % DAY / HOUR);
    if (whole >= HOUR) return Format("{0}h {1}m", whole / HOUR, whole % HOUR / MINUTE);
    return GetRemainTimeText_mmss(seconds);
}

}
