/*
 * Hands the day's figures to the view on refresh, and closes the popup on the view's one event,
 * the press of the confirm button.
 */
#pragma once

#include "interface/popups/daysummary/PopupBehaviour_DaySummary.h"
#include "interface/popups/daysummary/PopupData_DaySummary.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// The figures of the day that has ended.
class PopupDaySummary final : public PopupBase<PopupBehaviour_DaySummary, PopupData_DaySummary> {
public:
    // Higher than the mini notice's 9200 and the finished-purchase card's 9100.
    static constexpr int LOCKED_CANVAS_ORDER = 10000;

private:
    void OnInit() override { SetLockedOrder(LOCKED_CANVAS_ORDER); }
    void OnRefresh() override { Behaviour()->Refresh(Data().DaySummaryInfo); }
    void OnEvent(EEvent /*eventType*/, const Boxed& /*param*/) override { OnClickCloseBtn(); }
};

}
