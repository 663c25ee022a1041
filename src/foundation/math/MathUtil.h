#pragma once

#include <cmath>
#include <concepts>
#include <limits>

#include "foundation/Namespaces.h"
#include "platform/core/Math.h"

namespace Quillfern::inline Util::MathUtil {

inline constexpr double PI_HALF = 1.5707963267948966;
inline constexpr double TAU = 6.283185307179586;
inline constexpr double PHI = 1.618033988749895;
inline constexpr double SQRT2 = 1.4142135623730951;

template <std::integral T>
constexpr bool IsOdd(T num) {
    return (num & 1) != 0;
}

/// `min` wins when the bounds cross.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    if (value < min) return min;
    return value > max ? max : value;
}

constexpr double Clamp01(double value) { return Clamp(value, 0.0, 1.0); }

/// `t` is clamped. Whole numbers are worked out in the precision of `t`, then truncated.
template <class T, std::floating_point Real>
constexpr T Lerp(T a, T b, Real t) {
    if constexpr (std::integral<T>) {
        using Bits = std::make_unsigned_t<T>;
        using Limits = std::numeric_limits<T>;
        const auto gap = static_cast<T>(static_cast<Bits>(b) - static_cast<Bits>(a));
        const Real value = static_cast<Real>(gap) * Clamp<Real>(t, 0, 1) + static_cast<Real>(a);
        if (value >= static_cast<Real>(Limits::max())) return Limits::max();
        return value > static_cast<Real>(Limits::min()) ? static_cast<T>(value) : Limits::min();
    } else {
        return static_cast<T>((b - a) * Clamp<Real>(t, 0, 1) + a);
    }
}

double Repeat(double t, double length);
double PingPong(double t, double length);

template <std::integral T>
T Repeat(T point, T length, bool isMirror) {
    if (length == 0) return 0;
    const auto t = static_cast<double>(point);
    const auto span = static_cast<double>(length);
    return static_cast<T>(isMirror ? PingPong(t, span) : Repeat(t, span));
}

/// Whole numbers truncate, so the remainder has the sign of `a`; reals floor, so it has the sign of `b`.
/// A whole number divided by zero is all remainder, and the most negative one divided by -1 wraps to itself.
template <class T>
T DivRem(T a, T b, T& remainder) {
    if constexpr (std::integral<T>) {
        const bool wraps = std::signed_integral<T> && a == std::numeric_limits<T>::min() && b == static_cast<T>(-1);
        if (b == 0 || wraps) {
            remainder = wraps ? 0 : a;
            return wraps ? a : 0;
        }
    }
    T quotient = a / b;
    if constexpr (std::floating_point<T>) quotient = std::floor(quotient);
    remainder = a - quotient * b;
    return quotient;
}

float SqrDistance(Vec3 a, Vec3 b);
Vec3 Calc_Bezier(Vec3 start, Vec3 middle, Vec3 end, float factor);

/// Where `factor` lies between `a` and `b`, from 0 to 1.
float Calc_Percent_Between_A_and_B(float a, float b, float factor);
float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);

/// 1 for a power of 0 or less. Wraps on overflow.
int PowInt(int value, int pow);

}
