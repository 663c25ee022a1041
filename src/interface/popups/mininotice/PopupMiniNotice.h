/*
 * Gives the view its kind and info on refresh, and hides when the view reports that its show clip
 * has ended.
 */
#pragma once

#include "interface/popups/mininotice/PopupBehaviour_MiniNotice.h"
#include "interface/popups/mininotice/PopupData_MiniNotice.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// A one-line banner that hides itself.
class PopupMiniNotice final : public PopupBase<PopupBehaviour_MiniNotice, PopupData_MiniNotice> {
public:
    // Above the finished-purchase card's 9100 and below the day summary's 10000.
    static constexpr int LOCKED_CANVAS_ORDER = 9200;

private:
    void OnInit() override { SetLockedOrder(LOCKED_CANVAS_ORDER); }
    void OnRefresh() override { Behaviour()->Refresh(Data().NoticeType, Data().Info); }
    void OnEvent(EEvent /*eventType*/, const Boxed& /*param*/) override { CallHide(); }
};

}
