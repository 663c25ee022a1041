/*
 * Prints numbers and reads them back without the locale. A value becomes decimal digits with a
 * point position, is rounded in those digits, and is then laid out by a style or in its shortest
 * form. `FormatList` sends each place of a pattern down this path, and `Parse` also reads the
 * exponents, indexes and style counts needed on the way.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Platform {
namespace {

/// A number as decimal digits, so that rounding sees 1.005 as it was written and not as its binary neighbour.
struct Decimal {
    bool isNegative = false;
    /// No zeros at either end; empty for zero.
    std::string digits;
    /// How many of the digits stand before the point.
    int point = 0;

    // Positions outside the digits read as zeros. 0.05 is held as "5" with point -1, so its
    // decimals are read from index -1: a '0', then the '5'.
    char At(int index) const { return index >= 0 && index < Count() ? digits[static_cast<std::size_t>(index)] : '0'; }
    int Count() const { return static_cast<int>(digits.size()); }
    // When there are only zeros the search finds nothing, and `npos + 1` wraps to 0, which erases
    // them all.
    void Trim() { digits.erase(digits.find_last_not_of('0') + 1); }

    void Round(int decimals) {
        // May be negative: 0.0004 to two decimals has point -3 and keeps -1 digits, which ends as
        // zero. For 1.005 it is 3, and the '5' there rounds "100" up to "101".
        const int kept = point + decimals;
        if (kept >= Count()) return;
        const bool roundsUp = At(kept) >= '5';
        digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
        if (!roundsUp) return Trim();
        // Nines at the end would carry into zeros, which are not stored, so they are dropped. What
        // remains ends in 8 or less and can be raised by one.
        digits.erase(digits.find_last_not_of('9') + 1);
        // The carry ran past the first digit: 9.96 to one decimal loses both nines and becomes "1"
        // with point 2, which is 10.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool isGrouped = false;
};

template <class Number>
Decimal ToDecimal(Number value) {
    std::array<char, 32> buffer{};
    char* end = nullptr;
    if constexpr (std::floating_point<Number>) {
        // Without a precision, this gives the fewest digits that read back as the same value.
        end = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific).ptr;
    } else {
        end = std::to_chars(buffer.begin(), buffer.end(), value).ptr;
    }
    const std::string_view text(buffer.data(), end);
    const std::size_t exponent = text.find('e');

    Decimal number{.isNegative = value < Number{}, .digits = std::string(text.substr(0, exponent))};
    std::erase_if(number.digits, [](char c) { return c == '-' || c == '.'; });
    // 1234.5 arrives as "1.2345e+03", so the point stands after 3 + 1 = 4 digits.
    number.point = exponent == text.npos ? number.Count() : Parse<int>(text.substr(exponent + 1)).value_or(0) + 1;
    number.Trim();
    return number;
}

/// Money's cents, as the dollars they make, digit for digit.
Decimal CentsToDecimal(std::int64_t cents) {
    // Negating as unsigned also covers the lowest 64-bit value, whose magnitude has no signed
    // counterpart.
    const std::uint64_t magnitude =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    Decimal number = ToDecimal(magnitude);
    number.isNegative = cents < 0;
    number.point -= 2;
    return number;
}

std::string Print(Decimal number, Layout layout) {
    number.Round(layout.maxDecimals);
    // Resets the sign as well, so -0.004 with two decimals prints "0.00".
    if (number.digits.empty()) number = {};

    std::string text = number.isNegative ? "-" : "";
    for (int left = std::max(number.point, layout.minWholeDigits); left > 0; --left) {
        text += number.At(number.point - left);
        // `left` still counts the digit just written. For 1234567 the commas follow at 7 and 4,
        // giving "1,234,567".
        if (layout.isGrouped && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(layout.minDecimals, number.Count() - number.point);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.At(number.point + i);
    return text;
}

std::string PrintShortest(Decimal number, int maxWholeDigits) {
    constexpr Layout ALL_DIGITS{.maxDecimals = 32};
    constexpr int LOWEST_PLAIN_EXPONENT = -4;
    const int exponent = number.point - 1;
    // Plain down to 0.0001, while 0.00001 becomes "1E-05". At the lowest plain exponent, a
    // double's 17 digits need 20 decimals, so the limit of 32 cuts nothing off.
    if (exponent >= LOWEST_PLAIN_EXPONENT && exponent < maxWholeDigits) return Print(number, ALL_DIGITS);
    number.point = 1;
    return Print(number, ALL_DIGITS) + (exponent < 0 ? "E-" : "E+") + ToText(std::abs(exponent), "D2");
}

Layout LayoutOf(std::string_view style) {
    // The style must not be empty here. A letter without a number falls back to 1 digit for `D`
    // and 2 for the rest; pictures do not use the count.
    const int count = Parse<int>(style.substr(1)).value_or(style[0] == 'D' ? 1 : 2);
    if (style[0] == 'D') return {.minWholeDigits = std::max(count, 1)};
    if (style[0] == 'F' || style[0] == 'N') {
        return {.minDecimals = count, .maxDecimals = count, .isGrouped = style[0] == 'N'};
    }
    // The picture "#,0.0#" splits into "#,0" and "0#": one whole digit at least, one to two
    // decimals, grouped. It prints 1234.5 as "1,234.5".
    const std::string_view whole = style.substr(0, style.find('.'));
    const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
    return {.minWholeDigits = static_cast<int>(std::count(whole.begin(), whole.end(), '0')),
            .minDecimals = static_cast<int>(std::count(decimals.begin(), decimals.end(), '0')),
            .maxDecimals = static_cast<int>(decimals.size()),
            .isGrouped = whole.find(',') != whole.npos};
}

std::string Print(Decimal number, std::string_view style, int maxWholeDigits) {
    if (style.empty()) return PrintShortest(number, maxWholeDigits);
    if (style[0] != 'G') return Print(number, LayoutOf(style));

    const int significantDigits = Parse<int>(style.substr(1)).value_or(maxWholeDigits);
    // Counts from the first digit, not the point: 1234567 in `G3` has point 7, so it rounds to -4
    // decimals and prints "1.23E+06".
    number.Round(significantDigits - number.point);
    return PrintShortest(number, significantDigits);
}

}

std::string FormatArgument::ToText(std::string_view style) const {
    // The kinds that do not use `_real` leave it 0 and pass both tests.
    if (std::isnan(_real)) return "NaN";
    if (std::isinf(_real)) return _real < 0 ? "-Infinity" : "Infinity";
    switch (_kind) {
    // No 64-bit integer has more than 20 digits, so without a style it is never put in exponent
    // form.
    case Kind::Signed: return Print(ToDecimal(static_cast<std::int64_t>(_integer)), style, 20);
    case Kind::Unsigned: return Print(ToDecimal(_integer), style, 20);
    // Narrowed back so that the digits are those of the float: 0.1f prints "0.1", not the longer
    // digits of its double.
    case Kind::Float: return Print(ToDecimal(static_cast<float>(_real)), style, 7);
    case Kind::Double: return Print(ToDecimal(_real), style, 15);
    case Kind::Money: return Print(CentsToDecimal(static_cast<std::int64_t>(_integer)), style, 20);
    case Kind::Text: break;
    }
    return std::string(_text);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern[0] == '{' ? pattern.find('}') : pattern.npos;
        const std::string_view place = close == pattern.npos ? "" : pattern.substr(1, close - 1);
        const std::size_t colon = std::min(place.find(':'), place.size());
        const int index = Parse<int>(place.substr(0, colon)).value_or(-1);
        if (index >= 0 && index < static_cast<int>(arguments.size())) {
            text += arguments.begin()[index].ToText(place.substr(std::min(colon + 1, place.size())));
            pattern.remove_prefix(close + 1);
        } else {
            // Only the brace itself is copied, and the scan resumes right after it, so "{a {0}"
            // still has its inner place filled.
            text += pattern[0];
            pattern.remove_prefix(1);
        }
    }
    return text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);
    // `std::from_chars` takes a minus but no plus. "+-5" keeps its plus and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end, so "12px" is refused. The last test turns away "inf" and "nan",
    // which `std::from_chars` accepts for floating types.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

// The template's body is in this source file, so other files can link only to the types
// instantiated here.
template std::optional<int> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

}
