/*
 * Passes the notice type and its boxed info to the view on refresh, and takes whatever event the
 * view raises as the signal to hide.
 */
#pragma once

#include "interface/popups/completenotice/PopupBehaviour_CompleteNotice.h"
#include "interface/popups/completenotice/PopupData_CompleteNotice.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// The card that announces a finished purchase, and hides itself.
class PopupCompleteNotice final : public PopupBase<PopupBehaviour_CompleteNotice, PopupData_CompleteNotice> {
public:
    // Between the guide hint's 9000 and the mini notice's 9200.
    static constexpr int LOCKED_CANVAS_ORDER = 9100;

private:
    void OnInit() override { SetLockedOrder(LOCKED_CANVAS_ORDER); }
    void OnRefresh() override { Behaviour()->Refresh(Data().NoticeType, Data().Info); }
    void OnEvent(EEvent /*eventType*/, const Boxed& /*param*/) override { CallHide(); }
};

}
