#pragma once

#include <memory>
#include <stdexcept>

#include "extras/tweens/TweenParams.h"

namespace Quillfern::inline Util::TweenUtil {

/// Knows how to write one value on its way from start to end.
class ITweenJob {
public:
    virtual ~ITweenJob() = default;

    /// The target is gone, and nothing may be written any more.
    virtual bool IsInvalid() const = 0;
    /// `ratio` is not clamped.
    virtual void Set(float ratio) = 0;
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
};

using JobPtr = std::shared_ptr<ITweenJob>;
/// Gets the tween's key when it has reached its end or lost its target.
using DoneCallback = Action<int>;

/// The messages of the `std::invalid_argument`s that the operations throw.
inline constexpr const char* Except_JobNull = "TweenUtil : job is null";
inline constexpr const char* Except_ToNull = "TweenUtil : to is null";
inline constexpr const char* Except_FromNull = "TweenUtil : form is null";
inline constexpr const char* Except_InterpolateNull = "TweenUtil : interpolate is null";

template <class T>
void Require(const T& argument, const char* failure) {
    if (!argument) throw std::invalid_argument(failure);
}

float Linear(float t);
/// 0 at both ends and 1 in the middle.
float Yoyo(float t);
/// How far `t` is into its current `length`, as a share of that, with the sign of `t`.
float Repeat(double t, double length);

/// The steps of a tween, for the update service. A loop without duration holds its end value.
UpdateService::Job TweenJob(bool isLoop, JobPtr job, Params args);
/// Takes the first step at once.
Token Register(bool isLoop, JobPtr job, const Params& args, DoneCallback doneCallback);

}
