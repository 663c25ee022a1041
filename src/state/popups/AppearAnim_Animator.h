#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "state/popups/IAppearAnim.h"

namespace Platform {
class Animator;
}

namespace Orvanstead {

/// Sets a bool parameter of an animator, true to appear and false to disappear, and waits a fixed time.
/// Without an animator both end at once.
class AppearAnim_Animator final : public IAppearAnim {
public:
    struct Setup {
        Ref<Animator> anim;
        std::string boolParamName;
        float waitShowSecs = 0;
        float waitHideSecs = 0;
    };

    AppearAnim_Animator() = default;
    explicit AppearAnim_Animator(Setup setup) : _setup(std::move(setup)) {}

    Ref<Animator> Anim() const { return _setup.anim; }
    Routine Co_Appear() override { return Play(true, _setup.waitShowSecs); }
    Routine Co_Disappear() override { return Play(false, _setup.waitHideSecs); }

private:
    Routine Play(bool isShown, float seconds);

    Setup _setup;
};

}
