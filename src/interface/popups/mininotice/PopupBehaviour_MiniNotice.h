#pragma once

#include "interface/Widgets.h"
#include "state/EMiniNotice.h"
#include "state/popups/PopupBehaviourBase.h"

namespace Orvanstead {

/// An event at the end of its show clip must call `AnimEvent_HideAfterShowing`. Nothing in it may catch a touch.
class PopupBehaviour_MiniNotice final : public PopupBehaviourBase {
public:
    enum class EEvent { Call_Hide };

    struct Setup {
        PopupFrame frame;
        AppearAnim_Animator appearAnim;
        /// One line, at most as long as "TOILET PAPER RESTOCKED!".
        Ref<Label> TMP_Title;
    };

    explicit PopupBehaviour_MiniNotice(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

    void Refresh(EMiniNotice kind, const Boxed& info);
    void AnimEvent_HideAfterShowing() { DoEvent(EEvent::Call_Hide); }

private:
    Setup _setup;
};

}
