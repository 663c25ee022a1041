#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// A whole number of any size. Copies are cheap.
class BigInt {
public:
    BigInt() = default;
    BigInt(int64_t value);

    /// Decimal digits with an optional sign, and optional white space around them.
    static std::optional<BigInt> Parse(std::string_view text);
    static BigInt Pow(const BigInt& base, unsigned exponent);

    std::string ToString() const;
    /// Clamped to the range of the result.
    int64_t ToInt64() const;

    BigInt operator-() const { return BigInt() - *this; }
    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }

    friend BigInt operator+(const BigInt& a, const BigInt& b);
    friend BigInt operator-(const BigInt& a, const BigInt& b);
    friend BigInt operator*(const BigInt& a, const BigInt& b);
    /// Division truncates toward zero, and throws on a zero divisor.
    friend BigInt operator/(const BigInt& a, const BigInt& b);
    friend BigInt operator%(const BigInt& a, const BigInt& b);
    friend bool operator==(const BigInt& a, const BigInt& b);
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);

private:
    struct Digits;

    explicit BigInt(Digits digits);
    const Digits& Get() const;

    /// None stands for zero.
    std::shared_ptr<const Digits> _digits;
};

}
