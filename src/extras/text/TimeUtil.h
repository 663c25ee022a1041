#pragma once

#include "foundation/Namespaces.h"
#include "platform/system/DateTime.h"

namespace Quillfern::inline Util::TimeUtil {

inline constexpr std::string_view DEFAULT_DATE_FORMAT = "yyyy/MM/dd/HH/mm";

/// In `format`, runs of y, M, d, H, m and s stand for that many digits (a single letter for one or two), and anything
/// else for itself.
std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
/// The earliest date, after an error, when the text does not fit.
DateTime ParseDateTime(std::string_view dateTimeText, std::string_view dateFormat = DEFAULT_DATE_FORMAT);

std::string GetEndedText();
/// "75:03"
std::string GetRemainTimeText_mmss(double seconds);
/// "1d 5h", "2h 7m" or "00:59"
std::string GetRemainTimeText(double seconds);

}
