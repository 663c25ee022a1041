/*
 * Holds a view, or a rectangle of its pixels, as an eye and six inward planes, and tests boxes and
 * spheres against them. `InSpaceOf` carries both into a model's space, so that a box can be tested
 * there as it is.
 */
#include "platform/render/Frustum.h"

#include <algorithm>

namespace Platform {

Frustum::Frustum(const View& view, const Rect& pixels) : _eye(view.eye) {
    const Mat4 rows = glm::transpose(view.WorldToClip());
    // Pixels become clip coordinates from -1 to 1: in a width of 800, pixel 200 lies at -0.5.
    const Vec3 low(2.0F * pixels.min / view.size - 1.0F, -1), high(2.0F * pixels.max / view.size - 1.0F, 1);
    for (int i = 0; i < 6; ++i) {
        const int axis = i / 2;
        const Vec4 plane = i % 2 == 0 ? rows[axis] - low[axis] * rows[3] : high[axis] * rows[3] - rows[axis];
        _planes[i] = plane / glm::length(Vec3(plane));
    }
}

Frustum Frustum::InSpaceOf(const Mat4& toWorld) const {
    Frustum local = *this;
    // This way round needs no inverse. The planes are not normalised again, so distances stay in
    // world units.
    for (Vec4& plane : local._planes) plane = plane * toWorld;
    // A flattened model has no inverse. Its eye is behind nothing, since no comparison with NaN holds.
    const glm::mat3 axes(toWorld);
    local._eye = glm::determinant(axes) == 0 ? Vec3(NAN) : glm::inverse(axes) * (_eye - Vec3(toWorld[3]));
    return local;
}

bool Frustum::Touches(const Bounds& bounds) const {
    const Vec4 centre(bounds.Center(), 1);
    const Vec3 half = bounds.Size() / 2.0F;
    return std::ranges::all_of(
        _planes, [&](Vec4 plane) { return glm::dot(plane, centre) + Dot(glm::abs(Vec3(plane)), half) >= 0; });
}

bool Frustum::Touches(Vec3 centre, float radius) const {
    return std::ranges::all_of(_planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) + radius >= 0; });
}

}
