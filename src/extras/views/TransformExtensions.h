/*
 * Declares helpers that set anchors and pivots by name and turn objects about the vertical axis.
 * The enumerators double as table indices, so their order must change together with the tables
 * that `SetAnchor` and `SetPivot` read.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline Util::TransformExtensions {

// The first nine values match `PivotType` one for one and stand for a single point. From
// `LeftStretch` on, min and max differ along at least one axis.
enum class AnchorType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom,
    LeftStretch,
    CenterStretch,
    RightStretch,
    TopStretch,
    MiddleStretch,
    BottomStretch,
    FullStretch
};
enum class PivotType {
    LeftTop,
    LeftMiddle,
    LeftBottom,
    CenterTop,
    CenterMiddle,
    CenterBottom,
    RightTop,
    RightMiddle,
    RightBottom
};

inline constexpr Vec2 ZeroHalf = Anchor::Left;
inline constexpr Vec2 HalfOne = Anchor::Top;
inline constexpr Vec2 Half = Anchor::Center;
inline constexpr Vec2 HalfZero = Anchor::Bottom;
inline constexpr Vec2 OneHalf = Anchor::Right;

/// 0 looks along +z and 90 along +x.
float LookAngle_OnlyYAxis(const Object& tf, Vec3 lookTarget);
float LookAngle_OnlyYAxis(const Object& tf, const Object& lookTarget);
// Replaces all three Euler angles, so a tilt about x or z is lost.
void LookAt_OnlyYAxis(Object& tf, Vec3 lookTarget);
void LookAt_OnlyYAxis(Object& tf, const Object& lookTarget);

void SetFullStretch(RectTransform& src);
void SetAnchor(RectTransform& src, AnchorType type);
void SetAnchor(RectTransform& src, const Rect& rect);
void SetPivot(RectTransform& src, PivotType type);

}
