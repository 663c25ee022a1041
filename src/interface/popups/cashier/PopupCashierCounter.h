#pragma once

#include "interface/popups/cashier/PopupBehaviour_CashierCounter.h"
#include "interface/popups/cashier/PopupData_CashierCounter.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// Where the player enters a room number, the change for cash, or the amount for a card.
class PopupCashierCounter final : public PopupBase<PopupBehaviour_CashierCounter, PopupData_CashierCounter> {
private:
    void OnRefresh() override { Behaviour()->Refresh(Data()); }
    void OnEvent(EEvent /*eventType*/, const Boxed& /*param*/) override { OnClickQuitBtn(); }
    void OnClickQuitBtn();
};

}
