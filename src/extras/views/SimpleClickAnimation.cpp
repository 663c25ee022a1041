/*
 * Plays the bounce as a coroutine that multiplies the scale saved in `OnCreate` by the curve in
 * each frame. `OnEnable` sets that scale again, since a disable can stop a bounce halfway.
 */
#include "extras/views/SimpleClickAnimation.h"

#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace Quillfern::inline UIv2 {

Curve SimpleClickAnimation::BasicCurve() {
    return Curve({{0, 1, 1.485121F, 1.485121F},
                  {0.2984212F, 1.200003F, 0.01557483F, 0.01557483F},
                  {1, 1, -0.5665656F, -0.5665656F}});
}

void SimpleClickAnimation::OnClickButton(const Ref<Button>& /*button*/) {
    if (GetObject().IsActiveInHierarchy() && _setup.style == EAnimationStyle::Bounce)
        RestartCoroutine(_coPlayAnimation, Co_Bounce());
}

void SimpleClickAnimation::OnCreate() { _orgScale = GetObject().LocalScale(); }

void SimpleClickAnimation::OnEnable() { GetObject().SetLocalScale(_orgScale); }

Routine SimpleClickAnimation::Co_Bounce() {
    for (float time = 0; time < _setup.duration; time += Time::Delta()) {
        // The curve is read from 0 towards 1 whatever the duration: 0.0746 seconds into 0.25 reads
        // it at about 0.298, the peak of the basic curve.
        GetObject().SetLocalScale(_orgScale * _setup.curve(time / _setup.duration));
        co_await NextFrame{};
    }
    GetObject().SetLocalScale(_orgScale);
}

}
