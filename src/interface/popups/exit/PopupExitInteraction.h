#pragma once

#include "interface/popups/exit/PopupBehaviour_ExitInteraction.h"
#include "interface/popups/exit/PopupData_ExitInteraction.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// The button that lets the player leave the desk. It has no blind: the guest must stay within reach of a tap.
class PopupExitInteraction final : public PopupBase<PopupBehaviour_ExitInteraction, PopupData_ExitInteraction> {
public:
    static constexpr int LOCKED_CANVAS_ORDER = 9000;

private:
    void OnInit() override { SetLockedOrder(LOCKED_CANVAS_ORDER); }
    void OnEvent(EEvent /*eventType*/, const Boxed& /*param*/) override { OnClickCloseBtn(); }
};

}
