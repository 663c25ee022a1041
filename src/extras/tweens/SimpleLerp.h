#pragma once

#include "foundation/Namespaces.h"
#include "platform/animation/Curve.h"
#include "platform/core/Action.h"
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace Platform {
class Graphic;
class GroupFader;
class Label;
class Object;
class RectTransform;
}

/// Routines that take one property from a start to a target in game time, for the caller to run. The first frame
/// writes nothing and the last writes the exact target. Only the Bezier forms follow a curve beyond 0 and 1.
namespace Orvanstead::SimpleLerp {

/// Takes a `bool` and nothing else: a plain one would also take a lambda that was meant as the callback.
struct Repeats {
    Repeats(std::same_as<bool> auto value) : isOn(value) {}

    bool isOn;
};

/// Out and back along the curve, in `duration` altogether.
Routine Co_Bounce(Ref<RectTransform> rtf, Vec2 startPos, Vec2 targetPos, float duration, Curve curve,
                  Action<> halfCallback = {});
/// Squashes to a fixed flat scale and recovers.
Routine Co_Bounce_Horizontal(Ref<Object> tf, float duration, Curve curve);
Routine Co_BounceScale(Ref<Object> tf, Vec3 targetScale, Curve curve, float duration, Repeats loop);
Routine Co_BounceScale(Ref<Object> tf, Vec3 targetScale, Curve curve, float duration, Action<> callback = {});
/// Out, back and out again, each in `lerpTime`.
Routine Co_LerpScale_Loop(Ref<Object> tf, Vec3 startScale, Vec3 targetScale, Curve curve, float lerpTime);
/// From nothing to full size.
Routine Co_LerpScale(Ref<Object> tf, Curve curve, float lerpTime, Action<> callback = {});
Routine Co_LerpScale(Ref<Object> tf, Vec3 startScale, Vec3 targetScale, Curve curve, float lerpTime,
                     Action<> callback = {});
Routine Co_LerpSize(Ref<RectTransform> rtf, Vec2 startSize, Vec2 targetSize, Curve curve, float lerpTime,
                    Action<> callback = {});
/// There and back, each in `duration`; for ever with `yoyo`.
Routine Co_LerpPosition(Ref<Object> tf, Vec3 startPos, Vec3 targetPos, Curve curve, float duration, Repeats yoyo);
Routine Co_LerpPosition(Ref<Object> tf, Vec3 startPos, Vec3 targetPos, Curve curve, float duration,
                        Action<> doneCallback = {});
Routine Co_LerpAnchoredPosition_Loop(Ref<RectTransform> rtf, Vec2 startPos, Vec2 targetPos, Curve curve,
                                     float duration);
Routine Co_LerpAnchoredPosition(Ref<RectTransform> rtf, Vec2 startPos, Vec2 targetPos, Curve curve, float duration,
                                Action<> callback = {});
Routine Co_LerpAnchoredPosition(Ref<RectTransform> rtf, Vec2 startPos, Vec2 targetPos, Curve curve, float delay,
                                float duration, Action<> callback = {});
Routine Co_LerpAnchoredPosition_Bezier(Ref<RectTransform> rtf, Vec2 startPos, Vec2 midPos, Vec2 targetPos,
                                       float duration, Curve curve, Action<> callback = {});
Routine Co_LerpPoisionBezier(Ref<Object> tf, Vec3 startPos, Vec3 midPos, Vec3 targetPos, float duration, Curve curve);
/// Angle by angle, so not always the short way round.
Routine Co_LerpRotation(Ref<Object> tf, Vec3 startRot, Vec3 targetRot, float duration, Curve curve);
/// For an image or a label.
Routine Co_LerpColor(Ref<Graphic> graphic, Color startColor, Color targetColor, float duration, Curve curve,
                     Action<> doneCallback = {});
Routine Co_LerpNumber(Ref<Label> tmp, int startNum, int targetNum, float duration, Curve curve);
Routine Co_LerpAlpha(Ref<GroupFader> canvasGroup, float startAlpha, float targetAlpha, float duration, Curve curve,
                     Action<> doneCallback = {});

}
