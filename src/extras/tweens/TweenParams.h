#pragma once

#include <functional>

#include "extras/tweens/UpdateService.h"
#include "platform/animation/Curve.h"

namespace Quillfern::inline Util::TweenUtil {

enum class TimeType { Scale, Unscale, FixedScale, FixedUnscale, Real };

/// The handle of a running tween.
struct Token {
    bool IsValid() const { return UpdateService::ContainsJob(Value); }
    /// True when the tween was running. Its done callback is not called.
    bool Stop() const { return UpdateService::RemoveJob(Value); }

    int Value = 0;
    TimeType TypeTime = TimeType::Scale;
    double SecBegin = 0;
};

/// The timing of a tween.
struct Params {
    using Timer = double (*)();

    /// Begins now.
    explicit Params(TimeType type);
    Params(TimeType type, double begin) : timeType(type), secBegin(begin) {}
    /// Begins that long from now, on the token's clock.
    explicit Params(const Token& token, float secOffset = 0);

    /// A linear tween that begins now in game time.
    static Params Simple(bool isYoyo, double secDuration);

    Timer GetTimer() const;
    Params SetBeginNow();
    /// Shapes the progress by `curve`, and lasts until the time of its last key.
    Params SetCurve(const Curve& curve);

    /// There and back within one duration.
    bool isYoyo = false;
    TimeType timeType;
    double secBegin = 0;
    double secDuration = 0;
    /// Shapes the progress; none is linear.
    std::function<float(float)> timeModular;
};

}
