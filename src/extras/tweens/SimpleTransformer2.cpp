/*
 * Moves an object between poses that are looked up by key, with curves looked up the same way. A
 * request is checked first; a bad one is logged and refused, and a good one starts a coroutine
 * that writes the target once per step. The lookup tables are filled on first use, so requests
 * work before `OnStart` too. Curves and start values are fixed when a request is made, but the end
 * pose of a `Change` is read afresh on each frame.
 */
#include "extras/tweens/SimpleTransformer2.h"

#include <array>

#include "foundation/math/VectorExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace Quillfern::inline Util::inline SimpleTF {
namespace {

using EOption = SimpleTransformer2::EOption;

constexpr const char* NO_TARGET = "타겟을 찾을 수 없습니다.";

// True when adding the flag changes nothing: 5 | 4 is still 5, so 5 has Scale, while 5 | 2 is 7,
// so it lacks Rotation.
bool Has(EOption option, EOption flag) { return (option | flag) == option; }

// A copy of the values, which does not follow the object it was taken from.
struct Pose {
    static Pose Of(const Object& object) { return {object.Position(), object.Rotation(), object.LocalScale()}; }

    // Unclamped, so that a curve may overshoot the end. Whoever wants limits must clamp `t` first.
    Pose Toward(const Pose& end, float t) const {
        return {LerpUnclamped(position, end.position, t), LerpUnclamped(rotation, end.rotation, t),
                LerpUnclamped(scale, end.scale, t)};
    }

    // Leaves the parts that are not asked for untouched, so changes to different parts of one
    // target can run side by side.
    void ApplyTo(Object& target, EOption option) const {
        if (Has(option, EOption::Position)) target.SetPosition(position);
        if (Has(option, EOption::Rotation)) target.SetRotation(rotation);
        if (Has(option, EOption::Scale)) target.SetLocalScale(scale);
    }

    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

// The callback runs before the caller receives the empty handle, so a sequence that waits for it
// goes on after a failure as well.
RoutineHandle Refuse(std::string_view request, std::string_view fault, const Action<>& doneCallback = {}) {
    Log::Error(Format("[SimpleTransformer2.{0}] {1}", request, fault));
    doneCallback();
    return {};
}

// `range` is a full width, so half of it goes to each side: 4 around a coordinate of 10 gives 8 to
// 12.
Vec3 Scattered(Vec3 point, Vec3 range) {
    for (int axis = 0; axis < 3; ++axis) point[axis] += Random::Decor().Range(-range[axis] / 2, range[axis] / 2);
    return point;
}

// The arguments are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
template <EOption OPTION>
Routine Co_Change(Ref<Object> target, float duration, Pose begin, Ref<Object> end, Curve curve, Action<> doneCallback,
                  bool isClamped) {
    // With a duration of 0 the loop is skipped, so there is no division by zero and the end pose
    // is written at once.
    for (float timer = 0; timer < duration; timer += Time::Delta()) {
        const float progress = curve(timer / duration);
        begin.Toward(Pose::Of(*end), isClamped ? Clamp01(progress) : progress).ApplyTo(*target, OPTION);
        co_await NextFrame{};
    }
    // The loop stops short of the end: with a duration of 1 and frames of 0.4 it writes at 0, 0.4
    // and 0.8. This write lands exactly, whatever the curve's last value is.
    Pose::Of(*end).ApplyTo(*target, OPTION);
    doneCallback();
}

// These share one signature, so that a single table can hold them.
constexpr auto Co_ChangePosition = Co_Change<EOption::Position>;
constexpr auto Co_ChangeRotation = Co_Change<EOption::Rotation>;
constexpr auto Co_ChangeScale = Co_Change<EOption::Scale>;
constexpr auto Co_ChangePositionAndRotation = Co_Change<EOption::Position | EOption::Rotation>;
constexpr auto Co_ChangePositionAndScale = Co_Change<EOption::Position | EOption::Scale>;
constexpr auto Co_ChangeRotationAndScale = Co_Change<EOption::Rotation | EOption::Scale>;
constexpr auto Co_ChangeAll = Co_Change<EOption::Position | EOption::Rotation | EOption::Scale>;

/// By the value of the three flags, from 1 on.
constexpr std::array CHANGES{Co_ChangePosition, Co_ChangeRotation,         Co_ChangePositionAndRotation,
                             Co_ChangeScale,    Co_ChangePositionAndScale, Co_ChangeRotationAndScale,
                             Co_ChangeAll};

// The three points are fixed for the whole flight; unlike `Co_Change`, it does not follow an end
// pose that moves.
Routine Co_ChangePositionBezier(Ref<Object> target, bool isPerFrame, float duration, std::array<Vec3, 3> points,
                                Curve curve, Action<> doneCallback) {
    // The time added must match the kind of wait below, or the flight would not last `duration`.
    for (float timer = 0; timer < duration; timer += isPerFrame ? Time::Delta() : Time::FixedDelta()) {
        target->SetPosition(SimpleTransformer2::LerpBezier(points[0], points[1], points[2], curve(timer / duration)));
        if (isPerFrame) {
            co_await NextFrame{};
        } else {
            co_await NextFixedStep{};
        }
    }
    target->SetPosition(points[2]);
    doneCallback();
}

// Makes `shakingCount` + 1 moves of `interval` each, the last one back to the origin. `range` is
// multiplied by `growth` after each move.
Routine Co_Shake(Ref<Object> target, float interval, int shakingCount, float range, float growth) {
    const Vec3 origin = target->Position();
    for (int move = 0; move <= shakingCount; ++move, range *= growth) {
        const Vec3 begin = target->Position();
        // Turning RIGHT about the vertical axis picks a point on a level circle of radius `range`.
        // It is measured from the origin, not from the last point, so the jolts do not drift away.
        const Vec3 end =
            move == shakingCount ? origin : origin + Euler(0, Random::Decor().Range(0.0F, 360.0F), 0) * RIGHT * range;
        for (float timer = 0; timer < interval; timer += Time::Delta()) {
            target->SetPosition(Lerp(begin, end, timer / interval));
            co_await NextFrame{};
        }
    }
    // The last interpolated step falls short of the origin, so it is restored exactly here.
    target->SetPosition(origin);
}

}

void SimpleTransformer2::InitSet() {
    // The flag is set before the tables are filled, so later calls return at once, and an info
    // whose key changes afterwards keeps its old one.
    if (std::exchange(_initedSet, true)) return;
    for (const auto& info : _setup.infos) {
        // Null entries and empty keys are left out. The object itself is stored, not its pose, so
        // lookups see where it stands now.
        if (info && !info->Key.empty()) _infoSet[info->Key] = info->GetObject();
    }
    for (const CurveInfo& info : _setup.curves) {
        if (!info.Key.empty()) _curveSet[info.Key] = info.Curve;
    }
}

Ref<Object> SimpleTransformer2::GetTransform(Key key) {
    InitSet();
    const auto found = _infoSet.find(key);
    return found == _infoSet.end() ? nullptr : found->second;
}

// Zero can also be a real value; `GetTransform` tells an unknown key from a pose at zero.
Vec3 SimpleTransformer2::GetPosition(Key key) { return GetTransform(key) ? GetTransform(key)->Position() : Vec3(0); }
Vec3 SimpleTransformer2::GetRotation(Key key) { return GetTransform(key) ? GetTransform(key)->EulerAngles() : Vec3(0); }
Vec3 SimpleTransformer2::GetScale(Key key) { return GetTransform(key) ? GetTransform(key)->LocalScale() : Vec3(0); }

// The pointer stays good as long as this object lives, since the table is not changed once it has
// been filled.
const Curve* SimpleTransformer2::GetCurve(Key key) {
    InitSet();
    const auto found = _curveSet.find(key);
    return found == _curveSet.end() ? nullptr : &found->second;
}

// Needs no curve, so it makes its own checks instead of using `FindFault`. There is no callback to
// call on failure.
void SimpleTransformer2::ChangeImmediate(const Ref<Object>& target, EOption option, Key endKey) {
    if (!target) {
        Refuse("ChangeImmediate", NO_TARGET);
    } else if (endKey.empty()) {
        Refuse("ChangeImmediate", "변경할 정보의 키가 없습니다.");
    } else if (const Ref<Object> end = GetTransform(endKey)) {
        Pose::Of(*end).ApplyTo(*target, option);
    } else {
        Refuse("ChangeImmediate", "해당 키의 정보를 찾을 수 없습니다. key: " + endKey);
    }
}

RoutineHandle SimpleTransformer2::Change(const Ref<Object>& target, EOption option, float duration, Key endKey,
                                         Key curveKey, const Action<>& doneCallback, bool isClamped) {
    // A list of one pose tells `ChangeAlong` to begin at the target's own pose.
    return ChangeAlong(target, option, duration, {{"끝", endKey}}, curveKey, doneCallback, isClamped);
}

RoutineHandle SimpleTransformer2::Change(const Ref<Object>& target, EOption option, float duration, Key beginKey,
                                         Key endKey, Key curveKey, const Action<>& doneCallback, bool isClamped) {
    // The order counts: `ChangeAlong` takes the first pose as the begin and the last as the end.
    return ChangeAlong(target, option, duration, {{"시작", beginKey}, {"끝", endKey}}, curveKey, doneCallback,
                       isClamped);
}

RoutineHandle SimpleTransformer2::ChangePositionBezier(const Ref<Object>& target, EUpdateOption updateOption,
                                                       float duration, Key middleKey, Key endKey, Key curveKey,
                                                       const Action<>& doneCallback) {
    // Ranges of zero leave both points exactly on their poses.
    return ChangeRangePositionBezier(target, updateOption, duration, middleKey, Vec3(0), endKey, Vec3(0), curveKey,
                                     doneCallback);
}

RoutineHandle SimpleTransformer2::ChangeRangePositionBezier(const Ref<Object>& target, EUpdateOption updateOption,
                                                            float duration, Key middleKey, Vec3 middleRange, Key endKey,
                                                            Vec3 endRange, Key curveKey, const Action<>& doneCallback) {
    // Must come before the lookups below: it ensures that the curve pointer is not null and that a
    // zero position is not just an unknown key.
    const std::string fault = FindFault(target, {{"중간", middleKey}, {"끝", endKey}}, curveKey);
    if (!fault.empty()) return Refuse("ChangeBezier", fault, doneCallback);
    // The random offsets are drawn once per request, so the path does not jitter during the
    // flight.
    const std::array points{target->Position(), Scattered(GetPosition(middleKey), middleRange),
                            Scattered(GetPosition(endKey), endRange)};
    return StartCoroutine(Co_ChangePositionBezier(target, updateOption == EUpdateOption::Frame, duration, points,
                                                  *GetCurve(curveKey), doneCallback));
}

void SimpleTransformer2::Shake(const Ref<Object>& target, float duration, int shakingCount, float maxRange,
                               float rangeRatio, bool toSmall) {
    InitSet();
    // A count of zero would divide by zero below.
    if (shakingCount == 0 || !target) return;
    const float range = toSmall ? maxRange : CalcShakeToLargeRange(maxRange, rangeRatio, shakingCount);
    // A growing shake runs the shrinking series backwards, so it starts small and divides by the
    // ratio. With a maximum of 8, a ratio of 0.5 and 3 jolts, shrinking gives 8, 4, 2 and growing
    // gives 1, 2, 4. A ratio of 0 is kept as it is, to avoid dividing by it.
    const float growth = toSmall || rangeRatio == 0 ? rangeRatio : 1 / rangeRatio;
    StartCoroutine(Co_Shake(target, duration / static_cast<float>(shakingCount), shakingCount, range, growth));
}

// `range` times `ratio` to the power of `count`: 8, 0.5 and 3 give 1.
float SimpleTransformer2::CalcShakeToLargeRange(float range, float ratio, int count) {
    for (int i = 0; i < count; ++i) range *= ratio;
    return range;
}

Vec3 SimpleTransformer2::LerpBezier(Vec3 start, Vec3 middle, Vec3 end, float delta) {
    return VectorExtensions::CalcBezier(start, middle, end, delta);
}

// Reports the first fault only, and empty keys ahead of unknown ones. An empty result means that
// the target, the poses and the curve were all found, which callers rely on when they dereference
// them.
std::string SimpleTransformer2::FindFault(const Ref<Object>& target, const std::vector<PoseKey>& poses, Key curveKey) {
    if (!target) return NO_TARGET;
    for (const PoseKey& pose : poses) {
        if (pose.key.empty()) return Format("{0} 정보의 키가 없습니다.", pose.role);
    }
    if (curveKey.empty()) return "커브 정보의 키가 없습니다.";
    for (const PoseKey& pose : poses) {
        if (!GetTransform(pose.key)) return Format("{0} 정보를 찾을 수 없습니다. key: {1}", pose.role, pose.key);
    }
    return GetCurve(curveKey) ? "" : "커브 정보를 찾을 수 없습니다. key: " + curveKey;
}

RoutineHandle SimpleTransformer2::ChangeAlong(const Ref<Object>& target, EOption option, float duration,
                                              const std::vector<PoseKey>& poses, Key curveKey,
                                              const Action<>& doneCallback, bool isClamped) {
    const std::string fault = FindFault(target, poses, curveKey);
    if (!fault.empty()) return Refuse("Change", fault, doneCallback);
    // The table's size, 7, is also the mask of the three flags, so the table must keep one entry
    // for each combination. Position with Scale is 5 and picks entry 4; an option of 8 leaves 0
    // and is refused.
    const std::size_t flags = static_cast<std::size_t>(option) & CHANGES.size();
    if (flags == 0) {
        return Refuse("Change", Format("해당 옵션을 실행할 수 없습니다. option: {0}", static_cast<int>(option)),
                      doneCallback);
    }
    // The begin pose is copied now, while the end is passed as an object so that the coroutine can
    // follow it.
    const Ref<Object> begin = poses.size() > 1 ? GetTransform(poses.front().key) : target;
    return StartCoroutine(CHANGES[flags - 1](target, duration, Pose::Of(*begin), GetTransform(poses.back().key),
                                             *GetCurve(curveKey), doneCallback, isClamped));
}

}
