/*
 * Turns anchor and pivot enumerators into points by using their numeric value as a table index,
 * and works out headings from the x and z of the way to a target. Overloads that take an object
 * pass on its position.
 */
#include "extras/views/TransformExtensions.h"

#include <array>

namespace Quillfern::inline Util::TransformExtensions {
namespace {

// The order must match both enums. A pivot type indexes this table directly, and an anchor type
// below 9 uses its entry as both min and max.
constexpr std::array PivotJob{Anchor::TopLeft,  ZeroHalf, Anchor::BottomLeft, HalfOne, Half, HalfZero,
                              Anchor::TopRight, OneHalf,  Anchor::BottomRight};

/// The stretching anchors, which follow those that are a pivot's point.
constexpr std::array AnchorJob{
    Rect{Anchor::BottomLeft, Anchor::TopLeft}, Rect{HalfZero, HalfOne}, Rect{Anchor::BottomRight, Anchor::TopRight},
    Rect{Anchor::TopLeft, Anchor::TopRight},   Rect{ZeroHalf, OneHalf}, Rect{Anchor::BottomLeft, Anchor::BottomRight},
    Rect{Anchor::BottomLeft, Anchor::TopRight}};

}

float LookAngle_OnlyYAxis(const Object& tf, Vec3 lookTarget) {
    const Vec3 way = lookTarget - tf.Position();
    // With x first, the angle is measured from +z: a way of (1, 0, 1) gives 45. Height plays no
    // part.
    return Degrees(std::atan2(way.x, way.z));
}

float LookAngle_OnlyYAxis(const Object& tf, const Object& lookTarget) {
    return LookAngle_OnlyYAxis(tf, lookTarget.Position());
}

void LookAt_OnlyYAxis(Object& tf, Vec3 lookTarget) { tf.SetEulerAngles({0, LookAngle_OnlyYAxis(tf, lookTarget), 0}); }

void LookAt_OnlyYAxis(Object& tf, const Object& lookTarget) { LookAt_OnlyYAxis(tf, lookTarget.Position()); }

void SetFullStretch(RectTransform& src) {
    SetAnchor(src, AnchorType::FullStretch);
    src.SetSizeDelta(Vec2(0));
    src.SetAnchoredPosition(Vec2(0));
}

void SetAnchor(RectTransform& src, AnchorType type) {
    const auto index = static_cast<std::size_t>(type);
    SetAnchor(src,
              index < PivotJob.size() ? Rect{PivotJob[index], PivotJob[index]} : AnchorJob.at(index - PivotJob.size()));
}

void SetAnchor(RectTransform& src, const Rect& rect) { src.SetAnchors(rect.min, rect.max); }

void SetPivot(RectTransform& src, PivotType type) { src.SetPivot(PivotJob.at(static_cast<std::size_t>(type))); }

}
