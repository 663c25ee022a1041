#pragma once

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

namespace Platform {

/// An amount of money, held exactly as a whole number of cents. Sums of it never drift, whatever the balance; a real
/// number appears only inside a formula (a share, a rate), and its result is rounded to cents at once.
class Money {
public:
    constexpr Money() = default;

    static constexpr Money Cents(std::int64_t cents) { return Money(cents); }
    static constexpr Money Dollars(std::int64_t dollars) { return Money(dollars * CENTS_PER_DOLLAR); }
    /// The nearest whole cents, halves to even; far beyond any balance it saturates, and what is no number is 0.
    static Money FromReal(double dollars) { return FromRealCents(dollars * CENTS_PER_DOLLAR); }

    constexpr std::int64_t InCents() const { return _cents; }
    /// For a formula or a proportion; exact up to about 90 billion dollars.
    constexpr double ToReal() const { return static_cast<double>(_cents) / CENTS_PER_DOLLAR; }
    /// Toward zero: the whole dollars.
    constexpr std::int64_t WholeDollars() const { return _cents / CENTS_PER_DOLLAR; }

    /// A share or a rate of this amount, rounded to cents as `FromReal` does.
    Money Times(double factor) const { return FromRealCents(static_cast<double>(_cents) * factor); }

    constexpr Money operator-() const { return Money(-_cents); }
    constexpr Money& operator+=(Money other) {
        _cents += other._cents;
        return *this;
    }
    constexpr Money& operator-=(Money other) {
        _cents -= other._cents;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr Money operator*(Money a, std::int64_t count) { return Money(a._cents * count); }
    friend constexpr Money operator*(std::int64_t count, Money a) { return a * count; }

    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

private:
    static constexpr std::int64_t CENTS_PER_DOLLAR = 100;

    constexpr explicit Money(std::int64_t cents) : _cents(cents) {}

    static Money FromRealCents(double cents) {
        if (std::isnan(cents)) return {};
        // Well inside the 64-bit range, so that a few saturated amounts still add without overflow.
        constexpr double LIMIT = 1e18;
        return Money(static_cast<std::int64_t>(std::nearbyint(std::fmax(-LIMIT, std::fmin(cents, LIMIT)))));
    }

    std::int64_t _cents = 0;
};

}
