/*
 * Maps a share of time to progress along a chosen curve. Only the slow-starting form of each curve
 * is written out; `Out` and `InOut` derive the others by mirroring it.
 */
#include "platform/animation/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace Platform {
namespace {

using EaseIn = float(float);

float Sine(float t) { return 1 - std::cos(t * PI / 2); }

float Quad(float t) { return t * t; }

float Cubic(float t) { return t * t * t; }

// Dips to about -0.1 before it rises, so progress can leave 0..1.
float Back(float t) {
    constexpr float TEN_PERCENT_OVERSHOOT = 1.70158F;
    return t * t * (t + TEN_PERCENT_OVERSHOOT * (t - 1));
}

float Out(EaseIn in, float t) { return 1 - in(1 - t); }

// Two half-size copies, the second turned around: `Quad` at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(EaseIn in, float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}

float Eased(Ease ease, float t) {
    // The ends skip the formulas, whose rounding could miss 0 or 1 slightly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    }
    return t;
}

}
