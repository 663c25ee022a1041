/*
 * Builds routines that move one property over time out of a few private parts. A Track bundles the
 * writes for one property, and Play, Rewind and Shuttle decide how the curve is run over it, all
 * of them by way of Outward. Most public functions just choose a setter, the end points and one of
 * these runners. Time is summed from frame deltas, so the frame rate sets how finely the curve is
 * sampled, and a separate closing write makes the final value exact.
 */
#include "extras/tweens/SimpleLerp.h"

#include <functional>

#include "foundation/math/VectorExtensions.h"
#include "foundation/waits/CoroutineUtil.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Orvanstead::SimpleLerp {
namespace {

/// One property on its way.
struct Track {
    /// Takes the curve's value.
    std::function<void(float)> write;
    // Writes the end value itself, whatever the curve gives at its end.
    std::function<void()> writeTarget;
};

// Both closures capture by value, so the track does not depend on the caller's variables. `set` is
// usually a pointer to a member function, which `std::invoke` calls on the target.
template <class Target, class Setter, class Value>
Track Straight(Ref<Target> target, Setter set, Value start, Value end) {
    return {[=](float c) { std::invoke(set, *target, Lerp(start, end, c)); }, [=] { std::invoke(set, *target, end); }};
}

// The path ends at `end` like a straight one, so it borrows that closing write. `mid` only shapes
// the way there.
template <class Target, class Setter, class Value>
Track Bezier(Ref<Target> target, Setter set, Value start, Value mid, Value end) {
    return {[=](float c) { std::invoke(set, *target, VectorExtensions::CalcBezier(start, mid, end, c)); },
            Straight(target, set, start, end).writeTarget};
}

/// The references are to the locals of the routine that awaits this one.
Routine Outward(const Track& track, const Curve& curve, float duration, float& elapsed) {
    // A duration of zero or less skips the loop, so nothing is awaited and the division never
    // meets a zero. Waiting comes first, so the starting frame writes nothing. The last pass
    // usually overshoots: with a duration of 1 and frames of 0.75, the curve is asked for 0.75 and
    // 1.5.
    while (elapsed < duration) {
        co_await NextFrame{};
        elapsed += Time::Delta();
        track.write(curve(elapsed / duration));
    }
}

// Takes the track and the curve by value, because they must live in this routine's own frame while
// Outward refers to them.
Routine Play(Track track, Curve curve, float duration, Action<> callback = {}) {
    float elapsed = 0;
    co_await Outward(track, curve, duration, elapsed);
    // Replaces the last sampled value, which may lie off the target, before the callback runs.
    // With a duration of zero this is the only write.
    track.writeTarget();
    callback();
}

/// Runs the curve forward and then backward.
Routine Rewind(Track track, Curve curve, float legTime, Action<> atTurn = {}) {
    // Shared by both legs, so the overshoot of the way out is played back too. With a leg of 1 and
    // frames of 0.75, the curve is read at 0.75 and 1.5, then at 0.75 and 0.
    float elapsed = 0;
    co_await Outward(track, curve, legTime, elapsed);
    // The turn does not write the exact target: the property stands at whatever the curve gave at
    // or past its end. With a leg of zero, this call still happens and only the start is written.
    atTurn();
    while (elapsed > 0) {
        co_await NextFrame{};
        elapsed -= Time::Delta();
        track.write(curve(elapsed / legTime));
    }
    // Bypasses the curve to restore the exact start, since the last step back may have read it
    // below zero.
    track.write(0);
}

/// Runs the curve forward on both legs.
template <class Target, class Setter, class Value>
Routine Shuttle(Ref<Target> target, Setter set, Value start, Value end, Curve curve, float legTime, bool repeats) {
    // Each leg is a new track with its ends swapped, closed by Play on the exact end, so no error
    // builds up over the rounds. Overshoot is not carried into the next leg. Without `repeats`
    // there is one round, and with it the loop does not end by itself.
    do {
        co_await Play(Straight(target, set, start, end), curve, legTime);
        co_await Play(Straight(target, set, end, start), curve, legTime);
        // Legs that take no time must not hang the frame.
        if (repeats && !(legTime > 0)) co_await NextFrame{};
    } while (repeats);
}

}

Routine Co_Bounce(Ref<RectTransform> rtf, Vec2 startPos, Vec2 targetPos, float duration, Curve curve,
                  Action<> halfCallback) {
    // Each leg gets half of `duration`, and `halfCallback` runs at the turn.
    return Rewind(Straight(rtf, &RectTransform::SetAnchoredPosition, startPos, targetPos), curve, duration / 2,
                  halfCallback);
}

Routine Co_Bounce_Horizontal(Ref<Object> tf, float duration, Curve curve) {
    // An absolute scale, not a factor on the object's own.
    constexpr Vec3 SQUASHED{1.7F, 0.6F, 1};
    // The scale found here is what the second leg returns to, so the object should be at its
    // normal scale when this starts. Of a `duration` of 1, squashing takes 0.6 and recovery 0.4.
    const Vec3 scale = tf->LocalScale();
    co_await Co_LerpScale(tf, scale, SQUASHED, curve, duration * 0.6F);
    co_await Co_LerpScale(tf, SQUASHED, scale, curve, duration * 0.4F);
}

// Starts from the object's present scale. With a curve that starts slowly, both legs start slowly,
// whereas in Co_Bounce the way back would end slowly.
Routine Co_BounceScale(Ref<Object> tf, Vec3 targetScale, Curve curve, float duration, Repeats loop) {
    co_await Shuttle(tf, &Object::SetLocalScale, tf->LocalScale(), targetScale, curve, duration / 2, loop.isOn);
}

Routine Co_BounceScale(Ref<Object> tf, Vec3 targetScale, Curve curve, float duration, Action<> callback) {
    // The `false` selects the overload with Repeats. Without it, the call would resolve to this
    // function again.
    co_await Co_BounceScale(tf, targetScale, curve, duration, false);
    callback();
}

Routine Co_LerpScale_Loop(Ref<Object> tf, Vec3 startScale, Vec3 targetScale, Curve curve, float lerpTime) {
    // Rewind ends on the exact `startScale`, so the last leg begins without a jump. The whole
    // takes three times `lerpTime` and ends at `targetScale`.
    co_await Rewind(Straight(tf, &Object::SetLocalScale, startScale, targetScale), curve, lerpTime);
    co_await Co_LerpScale(tf, startScale, targetScale, curve, lerpTime);
}

Routine Co_LerpScale(Ref<Object> tf, Curve curve, float lerpTime, Action<> callback) {
    return Co_LerpScale(tf, Vec3(0), Vec3(1), curve, lerpTime, callback);
}

Routine Co_LerpScale(Ref<Object> tf, Vec3 startScale, Vec3 targetScale, Curve curve, float lerpTime,
                     Action<> callback) {
    return Play(Straight(tf, &Object::SetLocalScale, startScale, targetScale), curve, lerpTime, callback);
}

Routine Co_LerpSize(Ref<RectTransform> rtf, Vec2 startSize, Vec2 targetSize, Curve curve, float lerpTime,
                    Action<> callback) {
    return Play(Straight(rtf, &RectTransform::SetSizeDelta, startSize, targetSize), curve, lerpTime, callback);
}

// `duration` is the time of one leg, not of the round as in Co_BounceScale. Even with `yoyo` off,
// the object returns to `startPos`; the overload with a callback stays at the target.
Routine Co_LerpPosition(Ref<Object> tf, Vec3 startPos, Vec3 targetPos, Curve curve, float duration, Repeats yoyo) {
    return Shuttle(tf, &Object::SetPosition, startPos, targetPos, curve, duration, yoyo.isOn);
}

Routine Co_LerpPosition(Ref<Object> tf, Vec3 startPos, Vec3 targetPos, Curve curve, float duration,
                        Action<> doneCallback) {
    return Play(Straight(tf, &Object::SetPosition, startPos, targetPos), curve, duration, doneCallback);
}

// Does not finish by itself, so a routine that awaits it gets no further.
Routine Co_LerpAnchoredPosition_Loop(Ref<RectTransform> rtf, Vec2 startPos, Vec2 targetPos, Curve curve,
                                     float duration) {
    return Shuttle(rtf, &RectTransform::SetAnchoredPosition, startPos, targetPos, curve, duration, true);
}

Routine Co_LerpAnchoredPosition(Ref<RectTransform> rtf, Vec2 startPos, Vec2 targetPos, Curve curve, float duration,
                                Action<> callback) {
    return Play(Straight(rtf, &RectTransform::SetAnchoredPosition, startPos, targetPos), curve, duration, callback);
}

Routine Co_LerpAnchoredPosition(Ref<RectTransform> rtf, Vec2 startPos, Vec2 targetPos, Curve curve, float delay,
                                float duration, Action<> callback) {
    // Nothing is written during the delay, so `rtf` keeps its present position and takes up the
    // path from `startPos` only afterwards.
    co_await CoroutineUtil::WaitForSeconds(delay);
    co_await Co_LerpAnchoredPosition(rtf, startPos, targetPos, curve, duration, callback);
}

// `midPos` is a control point: it pulls the path towards itself, and the path need not pass
// through it.
Routine Co_LerpAnchoredPosition_Bezier(Ref<RectTransform> rtf, Vec2 startPos, Vec2 midPos, Vec2 targetPos,
                                       float duration, Curve curve, Action<> callback) {
    return Play(Bezier(rtf, &RectTransform::SetAnchoredPosition, startPos, midPos, targetPos), curve, duration,
                callback);
}

Routine Co_LerpPoisionBezier(Ref<Object> tf, Vec3 startPos, Vec3 midPos, Vec3 targetPos, float duration, Curve curve) {
    return Play(Bezier(tf, &Object::SetPosition, startPos, midPos, targetPos), curve, duration);
}

// From 350 to 10 degrees, an angle turns back through 180 instead of going 20 forward.
Routine Co_LerpRotation(Ref<Object> tf, Vec3 startRot, Vec3 targetRot, float duration, Curve curve) {
    return Play(Straight(tf, &Object::SetEulerAngles, startRot, targetRot), curve, duration);
}

Routine Co_LerpColor(Ref<Graphic> graphic, Color startColor, Color targetColor, float duration, Curve curve,
                     Action<> doneCallback) {
    return Play(Straight(graphic, &Graphic::SetColor, startColor, targetColor), curve, duration, doneCallback);
}

Routine Co_LerpNumber(Ref<Label> tmp, int startNum, int targetNum, float duration, Curve curve) {
    // Takes 64 bits because the largest `int` rounds up as a `float`, to 2147483648, which no
    // longer fits an `int`.
    const auto print = [tmp](std::int64_t number) { tmp->SetText(Format("{0}", number)); };
    const auto write = [=](float c) {
        // The cast drops the fraction, so 3.7 shows as 3. A `float` holds whole numbers exactly
        // only up to 16777216, so larger ones may be slightly off on the way.
        print(static_cast<std::int64_t>(Lerp(static_cast<float>(startNum), static_cast<float>(targetNum), c)));
    };
    // The closing write prints the integer itself, so the final number is exact at any size.
    return Play({write, [=] { print(targetNum); }}, curve, duration);
}

Routine Co_LerpAlpha(Ref<GroupFader> canvasGroup, float startAlpha, float targetAlpha, float duration, Curve curve,
                     Action<> doneCallback) {
    return Play(Straight(canvasGroup, &GroupFader::SetAlpha, startAlpha, targetAlpha), curve, duration, doneCallback);
}

}
