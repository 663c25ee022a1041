/*
 * Wraps, mirrors and interpolates numbers, with the mirrored and interpolated forms built on the
 * plainer functions beside them.
 */
#include "foundation/math/MathUtil.h"

#include "foundation/math/VectorExtensions.h"

namespace Quillfern::inline Util::MathUtil {

// Flooring makes negative input wrap upwards: -1 with length 3 gives -1 + 3 = 2. The clamp catches
// rounding at the ends.
double Repeat(double t, double length) { return Clamp(t - std::floor(t / length) * length, 0.0, length); }

// For `t` 4 and length 3, `Repeat` over 6 gives 4, which lies 1 from the peak at 3, so the result
// is 2.
double PingPong(double t, double length) { return length - std::abs(Repeat(t, 2 * length) - length); }

float SqrDistance(Vec3 a, Vec3 b) { return SqrLength(a - b); }

Vec3 Calc_Bezier(Vec3 start, Vec3 middle, Vec3 end, float factor) {
    return VectorExtensions::CalcBezier(start, middle, end, factor);
}

float Calc_Percent_Between_A_and_B(float a, float b, float factor) {
    // Nearly equal ends would make the division below meaningless, so the result is a step at `a`.
    if (Approximately(a, b)) return factor < a ? 0 : 1;
    // Descending ranges work too: from 10 to 0, a factor of 4 gives -6 / -10 = 0.6.
    return Clamp((factor - a) / (b - a), 0.0F, 1.0F);
}

float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue) {
    return aValue + (bValue - aValue) * Calc_Percent_Between_A_and_B(a, b, factor);
}

int PowInt(int value, int pow) {
    // Unsigned, because signed overflow is undefined while this wraps: 65536 squared becomes 0.
    unsigned result = 1;
    for (int i = 0; i < pow; ++i) result *= static_cast<unsigned>(value);
    return static_cast<int>(result);
}

}
