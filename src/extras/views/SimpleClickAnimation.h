/*
 * Declares a component that keeps its settings, the handle of the running bounce and the scale to
 * return to. A click starts the routine anew and disabling stops it.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/animation/Curve.h"
#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

namespace Platform {
class Button;
}

namespace Quillfern::inline UIv2 {

/// Bounces its object when a recipe's button calls `OnClickButton`.
class SimpleClickAnimation : public Behaviour {
public:
    enum class EAnimationStyle { Bounce };

    /// Swells to 1.2 and settles back to 1.
    static Curve BasicCurve();

    struct Setup {
        EAnimationStyle style = EAnimationStyle::Bounce;
        // In seconds. At 0 the loop of `Co_Bounce` is not entered and the scale is merely set
        // back.
        float duration = 0.25F;
        Curve curve = BasicCurve();
    };

    explicit SimpleClickAnimation(Setup setup) : _setup(std::move(setup)) {}

    void OnClickButton(const Ref<Button>& button);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopCoroutine(_coPlayAnimation); }

    Routine Co_Bounce();

    Setup _setup;
    RoutineHandle _coPlayAnimation;
    // Read once in `OnCreate`, so a scale that other code sets later is overwritten by the next
    // bounce or enable.
    Vec3 _orgScale{0};
};

}
