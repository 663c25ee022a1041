#pragma once

namespace Platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
};

/// The progress at the share `t` of the time, which is clamped to 0..1. Both ends are exact.
float Eased(Ease ease, float t);

}
