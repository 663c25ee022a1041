/*
 * Runs the fades in one coroutine, which each enable starts anew with a random delay.
 */
#include "extras/widgets/SimpleTwinkle.h"

#include "extras/tweens/SimpleLerp.h"
#include "foundation/waits/CoroutineUtil.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"

namespace Orvanstead {

void SimpleTwinkle::OnEnable() { RestartCoroutine(_routine, Co_Twinkle(Random::Decor().Value())); }

Routine SimpleTwinkle::Co_Twinkle(float delay) {
    constexpr Color OPAQUE = Color::White();
    constexpr Color TRANSPARENT = OPAQUE.WithAlpha(0);
    co_await CoroutineUtil::WaitForSeconds(delay);
    const float half = _setup.cycle / 2;
    // `half` does not change here, so the loop goes on until the routine is stopped. A cycle of 3
    // gives fades of 1.5 seconds each.
    while (half > 0) {
        co_await SimpleLerp::Co_LerpColor(_setup.image, TRANSPARENT, OPAQUE, half, _setup.curve);
        co_await SimpleLerp::Co_LerpColor(_setup.image, OPAQUE, TRANSPARENT, half, _setup.curve);
    }
}

}
