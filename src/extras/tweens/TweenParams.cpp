/*
 * Builds a tween's timing and picks the clock that it is measured on.
 */
#include "extras/tweens/TweenParams.h"

#include <array>

#include "platform/core/Time.h"

namespace Quillfern::inline Util::TweenUtil {
namespace {

// Indexed by `TimeType`, so both must keep the same order.
constexpr std::array<Params::Timer, 5> TIME{Time::Now, Time::Unscaled, Time::Fixed, Time::FixedUnscaled,
                                            Time::Realtime};

}

// `GetTimer` reads `timeType`, which must therefore stay declared before `secBegin`.
Params::Params(TimeType type) : timeType(type), secBegin(GetTimer()()) {}

Params::Params(const Token& token, float secOffset) : Params(token.TypeTime) { secBegin += secOffset; }

Params Params::Simple(bool isYoyo, double secDuration) {
    Params args(TimeType::Scale);
    args.isYoyo = isYoyo;
    args.secDuration = secDuration;
    return args;
}

Params::Timer Params::GetTimer() const { return TIME.at(static_cast<std::size_t>(timeType)); }

Params Params::SetBeginNow() {
    secBegin = GetTimer()();
    return *this;
}

// Changes this object and returns a copy; it replaces any duration set before.
Params Params::SetCurve(const Curve& curve) {
    timeModular = curve;
    secDuration = curve.Duration();
    return *this;
}

}
