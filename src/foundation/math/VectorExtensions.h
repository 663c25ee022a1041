#pragma once

namespace Quillfern::inline Util::VectorExtensions {

/// A point of the quadratic curve from `p0` to `p2`, in two or three dimensions. `t` is not clamped.
template <class Vector>
Vector CalcBezier(const Vector& p0, const Vector& p1, const Vector& p2, float t) {
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

}
