/*
 * Maps world points to clip space and to pixels, and pixels back to rays, all from the same eye,
 * rotation and spread.
 */
#include "platform/render/View.h"

#include <algorithm>

namespace Platform {

Vec2 View::SpreadFor(Vec2 size, float fieldOfView) {
    constexpr float WIDEST = 1.35F;
    const float shortSpread = std::tan(Radians(fieldOfView) / 2);
    // The smaller scale wins: 90 degrees on 1000 by 2000 pixels gives 0.675 by 1.35, not 1 by 2.
    const float perPixel =
        std::min(shortSpread / std::min(size.x, size.y), std::max(WIDEST, shortSpread) / std::max(size.x, size.y));
    return size * perPixel;
}

Mat4 View::WorldToClip() const {
    Mat4 projection(0);
    projection[0][0] = 1 / spread.x;
    projection[1][1] = 1 / spread.y;
    projection[2][2] = (farClip + nearClip) / (farClip - nearClip);
    projection[2][3] = 1;
    // Puts nearClip at depth -1 and farClip at 1 after the division by w.
    projection[3][2] = -2 * farClip * nearClip / (farClip - nearClip);
    const Quat back = Inverse(rotation);
    return projection * Compose(back * -eye, back, Vec3(1));
}

Vec3 View::Project(Vec3 world) const {
    const Vec3 local = Inverse(rotation) * (world - eye);
    if (local.z == 0) return {size / 2.0F, 0};
    return {(Vec2(local) / (spread * local.z) + 1.0F) * size / 2.0F, local.z};
}

Ray View::RayThrough(Vec2 pixel) const {
    return {eye, rotation * Normalized(Vec3((pixel / size * 2.0F - 1.0F) * spread, 1))};
}

}
