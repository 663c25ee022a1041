#pragma once

#include "foundation/behaviours/UIBase.h"
#include "state/Boxed.h"

namespace Orvanstead {

class CheatView_Base : public UIBase {
public:
    struct Setup {
        /// The recipe binds its click to `OnButtonEvent`.
        Ref<Button> BTN_CheatOn;
    };

    explicit CheatView_Base(const Setup& setup) : BTN_CheatOn(setup.BTN_CheatOn) {}

protected:
    Ref<Button> BTN_CheatOn;
};

/// The console's opener, which takes a double tap in a developer build.
class CheatView final : public CheatView_Base {
public:
    /// Seconds of game time.
    static constexpr float DOUBLE_TOUCH_INTERVAL = 0.5F;

    using CheatView_Base::CheatView_Base;

    /// Leaves the opener active only in a developer build.
    void Init();
    void Release() {}
    void OnButtonEvent(Ref<Button> button) override;
    /// Counts as one tap. Both arguments are ignored.
    void Show(const Action<>& onClose = {}, const std::vector<Boxed>& datas = {});
    void Hide();

private:
    double _lastTouchOnBtnTime = 0;
};

}
