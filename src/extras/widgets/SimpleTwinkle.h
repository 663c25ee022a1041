#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/animation/Curve.h"

namespace Platform {
class Image;
}

namespace Orvanstead {

/// Fades an image in and out in white, starting up to a second after it is enabled.
class SimpleTwinkle : public BehaviourBase {
public:
    struct Setup {
        Ref<Image> image = {};
        /// Seconds for in and out together. Without any, it does not start.
        float cycle = 3;
        Curve curve = {};
    };

    explicit SimpleTwinkle(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override;
    void OnDisable() override { StopCoroutine(_routine); }

    Routine Co_Twinkle(float delay);

    Setup _setup;
    RoutineHandle _routine;
};

}
