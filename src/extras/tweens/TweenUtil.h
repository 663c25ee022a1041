#pragma once

#include "extras/tweens/TweenShapes.h"

/// Tweens that need no object to run on. An operation takes its target and values (see `Shapes`), then its timing,
/// then perhaps a done callback:
///
///     TweenUtil::TweenScale(coin, Vec3(2), /*isYoyo=*/true, 0.3, onDone);
///     TweenUtil::LoopColor(label, from, to, args);
namespace Quillfern::inline Util::TweenUtil {

/// Stands where a ready-made loop would take a callback.
struct NoCallback {
    operator DoneCallback() const { return {}; }
};

/// One name, for each list of values that `Shape` makes a job of, in both forms of timing.
template <class Shape, bool IS_LOOP>
struct Operation {
    using Done = std::conditional_t<IS_LOOP, NoCallback, DoneCallback>;

    Token operator()(auto&& to, auto&& end, const Params& args, Done done = {}) const {
        return Register(IS_LOOP, Shape::Job(to, end), args, done);
    }
    Token operator()(auto&& to, auto&& start, auto&& end, const Params& args, Done done = {}) const {
        return Register(IS_LOOP, Shape::Job(to, start, end), args, done);
    }
    Token operator()(auto&& to, auto&& end, bool isYoyo, double secDuration, Done done = {}) const {
        return (*this)(to, end, Params::Simple(isYoyo, secDuration), done);
    }
    Token operator()(auto&& to, auto&& start, auto&& end, bool isYoyo, double secDuration, Done done = {}) const {
        return (*this)(to, start, end, Params::Simple(isYoyo, secDuration), done);
    }
};

inline constexpr Operation<Shapes::Position, false> TweenPosition;
inline constexpr Operation<Shapes::Position, true> LoopPosition;
inline constexpr Operation<Shapes::Vector<Shapes::Property::LocalPosition>, false> TweenLocalPosition;
inline constexpr Operation<Shapes::Vector<Shapes::Property::LocalPosition>, true> LoopLocalPosition;
inline constexpr Operation<Shapes::LookAt, false> TweenLookAt;
inline constexpr Operation<Shapes::LookAt, true> LoopLookAt;
inline constexpr Operation<Shapes::LocalLookAt, false> TweenLocalLookAt;
inline constexpr Operation<Shapes::LocalLookAt, true> LoopLocalLookAt;
inline constexpr Operation<Shapes::Rotation<Shapes::Space::World>, false> TweenRotation;
inline constexpr Operation<Shapes::Rotation<Shapes::Space::World>, true> LoopRotation;
inline constexpr Operation<Shapes::Rotation<Shapes::Space::Local>, false> TweenLocalRotation;
inline constexpr Operation<Shapes::Rotation<Shapes::Space::Local>, true> LoopLocalRotation;
inline constexpr Operation<Shapes::Vector<Shapes::Property::Scale>, false> TweenScale;
inline constexpr Operation<Shapes::Vector<Shapes::Property::Scale>, true> LoopScale;
inline constexpr Operation<Shapes::Tint, false> TweenColor;
inline constexpr Operation<Shapes::Tint, true> LoopColor;

/// Hands `to` and the ratio to a callback. It never looks at `to` again, so it outlives a destroyed target.
template <class T>
class ManualJob final : public ITweenJob {
public:
    using Interpolate = Action<T, float>;

    ManualJob(T to, Interpolate interpolate) : _to(std::move(to)), _interpolate(std::move(interpolate)) {
        if constexpr (requires { *_to; }) Require(_to, Except_ToNull);
        Require(_interpolate, Except_InterpolateNull);
    }

    bool IsInvalid() const override { return false; }
    void Set(float ratio) override { _interpolate(_to, ratio); }
    void SetStart() override { Set(0); }
    void SetEnd() override { Set(1); }

private:
    T _to;
    Interpolate _interpolate;
};

/// For a value of the caller's own: given as a job, or as a target and a callback.
template <bool IS_LOOP>
struct ManualOperation {
    Token operator()(JobPtr job, const Params& args, DoneCallback done = {}) const {
        return Register(IS_LOOP, std::move(job), args, done);
    }
    Token operator()(JobPtr job, bool isYoyo, float secDuration, DoneCallback done = {}) const {
        return (*this)(std::move(job), Params::Simple(isYoyo, secDuration), done);
    }
    template <class T>
        requires(!std::is_convertible_v<T, JobPtr>)
    Token operator()(T to, const Params& args, typename ManualJob<T>::Interpolate interpolate,
                     DoneCallback done = {}) const {
        return Register(IS_LOOP, std::make_shared<ManualJob<T>>(std::move(to), interpolate), args, done);
    }
    template <class T>
        requires(!std::is_convertible_v<T, JobPtr>)
    Token operator()(T to, bool isYoyo, float secDuration, typename ManualJob<T>::Interpolate interpolate,
                     DoneCallback done = {}) const {
        return (*this)(std::move(to), Params::Simple(isYoyo, secDuration), interpolate, done);
    }
};

inline constexpr ManualOperation<false> TweenManual;
inline constexpr ManualOperation<true> LoopManual;

}
