/*
 * Offers digests, escaping, shortening, renaming, joining, replacement of characters and date
 * conversion for strings. What works on characters turns the text into UTF-16 units with UnitsOf,
 * and mostly goes back through TextOf. A character outside the basic plane therefore counts as
 * two. No function keeps state between calls.
 */
#include "extras/text/StringExtensions.h"

#include <cctype>

#include "extras/text/TimeUtil.h"
#include "platform/core/Format.h"
#include "platform/system/Digest.h"
#include "platform/system/Encoding.h"

namespace Quillfern::inline Util::StringExtensions {
namespace {

/// Low byte first.
std::string BytesOf(char16_t unit) { return {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)}; }

// Joins each pair of bytes, low byte first: 00 and AC become U+AC00. The casts to `unsigned char`
// matter, because a negative `char` would spread its sign over the upper bits.
std::u16string UnitsOf(std::string_view text) {
    const std::string bytes = Encoding::ToUtf16Le(text);
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        units +=
            static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return units;
}

std::string TextOf(std::u16string_view units) {
    std::string bytes;
    for (const char16_t unit : units) bytes += BytesOf(unit);
    return Encoding::FromUtf16Le(bytes);
}

}

std::string Md5Sum(std::string_view strToEncrypt) { return Encoding::ToHex(Digest::Md5(strToEncrypt)); }

std::string ToSha256(std::string_view strOrg) { return Encoding::ToBase64(Digest::Sha256(strOrg)); }

// The round trip through UTF-16 does the work, as the conversion replaces what is malformed.
std::string Unicode(std::string_view text) { return TextOf(UnitsOf(text)); }

std::string UTF8(std::string_view str) {
    std::string escaped;
    for (const char16_t unit : UnitsOf(str)) {
        const std::string bytes = BytesOf(unit);
        escaped +=
            unit >= ' ' && unit <= '~' ? bytes.substr(0, 1) : "\\u" + Encoding::ToHex(std::string{bytes[1], bytes[0]});
    }
    return escaped;
}

std::string Short(std::string_view text, std::size_t length) {
    const std::u16string units = UnitsOf(text);
    // `length` does not count the dots: at 7, "Quillfern" becomes "Quillfe...". Text that fits is
    // returned as it came, without the round trip.
    return units.size() > length ? TextOf(units.substr(0, length)) + "..." : std::string(text);
}

std::string ConvertClassString(std::string_view inValue) {
    std::string name;
    for (std::size_t i = 0; i < inValue.size(); ++i) {
        // Underscores go, except one at the very start: "_room" becomes "_Room". Letters inside a
        // word keep their case.
        if (i > 0 && inValue[i] == '_') continue;
        const bool beginsWord = i == 0 || inValue[i - 1] == '_';
        name += beginsWord ? static_cast<char>(std::toupper(static_cast<unsigned char>(inValue[i]))) : inValue[i];
    }
    return name;
}

std::string Join(const std::vector<std::string>& list, std::string_view delemiter) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i) joined.append(i > 0 ? delemiter : "").append(list[i]);
    return joined;
}

std::string ReplaceChar(std::string_view value, const std::function<std::optional<char16_t>(char16_t)>& callback) {
    if (!callback) return std::string(value);
    std::u16string units = UnitsOf(value);
    // Going backwards keeps the indexes still to be visited valid when a unit is removed. The test
    // comes before the decrement, so the unsigned index ends the loop at zero, and empty text
    // never enters it.
    for (std::size_t i = units.size(); i-- > 0;) {
        const std::optional<char16_t> replacement = callback(units[i]);
        // A count of 0 removes the unit, and then the fallback value is not used.
        units.replace(i, 1, replacement ? 1 : 0, replacement.value_or(0));
    }
    return TextOf(units);
}

// Fails without a log entry, unlike `TimeUtil::ParseDateTime`.
DateTime ToDateTime(std::string_view text, std::string_view format) {
    return TimeUtil::ParseExact(text, format).value_or(DateTime());
}

// Writes the layout of `DefaultFormatForDateTime`, so ToDateTime can read it back with its default
// format. Nothing finer than a second is kept.
std::string DateTimeToString(DateTime time) {
    const auto [year, month, day, hour, minute, second] = time.Split();
    return Format("{0:D4}/{1:D2}/{2:D2} {3:D2}:{4:D2}:{5:D2}", year, month, day, hour, minute, second);
}

}
