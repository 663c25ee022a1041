/*
 * Converts big integers to and from a short text of up to three digits and a letter unit, each
 * step of which is a factor of a thousand. Units count in base 26 without a zero: A is 1, Z is 26,
 * AA is 27. Formatting cuts digits off, so parsing its result restores the number only if those
 * were zeros.
 */
#include "extras/text/BigIntegerUtil.h"

#include <algorithm>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Quillfern::inline Util::BigIntegerUtil {
namespace {

constexpr std::size_t GROUP = 3;
/// A longer unit would stand for millions of digits.
constexpr std::size_t MAX_UNIT_LETTERS = 3;

BigInt Refuse(std::string_view reason, std::string_view text) {
    Log::Warning(Format("[ParseFromDigitString] {0}\n\nValue: {1}", reason, text));
    return 0;
}

bool IsLetter(char c) { return c >= ALPHABET_START_CHAR && c < ALPHABET_START_CHAR + ALPHABET_COUNT; }

}

std::string ToUnitString(const BigInt& self) {
    // Takes the sign off first, so that the digit count below does not include it.
    if (self < 0) return "-" + ToUnitString(-self);
    std::string digits = self.ToString();
    if (digits.size() <= GROUP) return digits;

    std::string unit;
    // Builds the unit from its last letter. The `step - 1` is there because no letter means zero:
    // 82 digits give step 27, which yields A, then step 1, which yields A again, so "AA".
    for (std::size_t step = (digits.size() - 1) / GROUP; step > 0; step = (step - 1) / ALPHABET_COUNT) {
        unit.insert(unit.begin(), static_cast<char>(ALPHABET_START_CHAR + (step - 1) % ALPHABET_COUNT));
    }
    // Digits before the point, 1 to 3: 12345 has 2 and gives "12.3", while 123456 has 3 and needs
    // no point.
    const std::size_t lead = (digits.size() - 1) % GROUP + 1;
    digits.resize(GROUP);
    if (lead < GROUP) digits.insert(lead, ".");
    return digits + unit;
}

BigInt ParseFromUnitString(std::string_view str) {
    constexpr std::string_view NOT_A_UNIT_STRING = "Is Not Unit String!";
    // Empty text is zero without a warning.
    if (str.empty()) return 0;
    const bool isNegative = str.starts_with('-');
    const std::string_view body = str.substr(isNegative ? 1 : 0);
    const std::string_view number(body.begin(), std::find_if(body.begin(), body.end(), IsLetter));
    const std::string_view unit = body.substr(number.size());

    std::string digits;
    unsigned decimals = 0;
    bool isFraction = false;
    for (const char c : number) {
        isFraction |= c == '.';
        if (c == '.') continue;
        if (c < '0' || c > '9' || digits.size() == GROUP) return Refuse(NOT_A_UNIT_STRING, str);
        digits += c;
        if (isFraction) ++decimals;
    }
    if (number.empty() || !std::all_of(unit.begin(), unit.end(), IsLetter)) return Refuse(NOT_A_UNIT_STRING, str);

    const std::optional<BigInt> value = BigInt::Parse(digits);
    // The unit's length is checked before the power is computed, which limits the exponent to
    // 18278, for "ZZZ".
    if (!value || unit.size() > MAX_UNIT_LETTERS) return Refuse("Failed to Parse!", str);
    unsigned steps = 0;
    // "AB" is 1 * 26 + 2 = 28 steps.
    for (const char letter : unit) steps = steps * ALPHABET_COUNT + (letter - ALPHABET_START_CHAR + 1);
    // Multiplies before dividing to keep the decimals: "12.3A" is 123 * 1000 / 10 = 12300. Without
    // a unit, "1.5" is 15 / 10, which leaves 1.
    return (isNegative ? -*value : *value) * BigInt::Pow(1000, steps) / BigInt::Pow(10, decimals);
}

}
