/*
 * Wraps Boost's unbounded integer behind a shared pointer to constant digits. Copies share their
 * digits; arithmetic reads its operands through `Get` and puts the result into new `Digits`, so no
 * other copy ever sees a change.
 */
#include "platform/system/BigInt.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>
#include <limits>

#include "platform/system/Encoding.h"

namespace Platform {
namespace {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

}

// The header only declares this type, which keeps Boost out of every file that includes it.
struct BigInt::Digits {
    Number value;
};

BigInt::BigInt(int64_t value) : BigInt(Digits{value}) {}

BigInt::BigInt(Digits digits) : _digits(std::make_shared<const Digits>(std::move(digits))) {}

const BigInt::Digits& BigInt::Get() const {
    static const Digits ZERO{};
    // A default-constructed number has no digits of its own and reads as this shared zero.
    return _digits ? *_digits : ZERO;
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    text = Encoding::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Only one sign has been removed, so "+-5" fails here, as does a lone "-".
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

    // The library would take a leading zero for the mark of an octal number.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // At least one digit is left: "007" has become "7", and "000" has become "0".
    const Number magnitude{std::string(text)};
    return BigInt(Digits{negative ? -magnitude : magnitude});
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
    return BigInt(Digits{boost::multiprecision::pow(base.Get().value, exponent)});
}

std::string BigInt::ToString() const { return Get().value.str(); }

int64_t BigInt::ToInt64() const {
    using Limits = std::numeric_limits<int64_t>;
    // The limits are compared as `Number`, before the conversion, so 2^63 gives
    // 9223372036854775807.
    return std::clamp<Number>(Get().value, Limits::min(), Limits::max()).convert_to<int64_t>();
}

BigInt operator+(const BigInt& a, const BigInt& b) { return BigInt(BigInt::Digits{a.Get().value + b.Get().value}); }

BigInt operator-(const BigInt& a, const BigInt& b) { return BigInt(BigInt::Digits{a.Get().value - b.Get().value}); }

BigInt operator*(const BigInt& a, const BigInt& b) { return BigInt(BigInt::Digits{a.Get().value * b.Get().value}); }

BigInt operator/(const BigInt& a, const BigInt& b) { return BigInt(BigInt::Digits{a.Get().value / b.Get().value}); }

// The remainder takes the sign of the dividend: -7 % 3 is -1.
BigInt operator%(const BigInt& a, const BigInt& b) { return BigInt(BigInt::Digits{a.Get().value % b.Get().value}); }

bool operator==(const BigInt& a, const BigInt& b) { return a.Get().value == b.Get().value; }

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    return a.Get().value.compare(b.Get().value) <=> 0;
}

}
