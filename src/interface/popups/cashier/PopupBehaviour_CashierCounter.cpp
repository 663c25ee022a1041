/*
 * Hands each request to all panels and shows only the one whose type matches.
 */
#include "interface/popups/cashier/PopupBehaviour_CashierCounter.h"

#include "interface/popups/cashier/CashierCounter.h"
#include "platform/ui/Button.h"

namespace Orvanstead {

void PopupBehaviour_CashierCounter::OnInit() {
    // Both buttons raise the same event, so the popup need not tell them apart.
    BindButton(_setup.BTN_Quit, EEvent::Click_Quit);
    BindButton(_setup.BTN_RoomNumberClose, EEvent::Click_Quit);
}

void PopupBehaviour_CashierCounter::OnRelease() {
    for (const auto& counter : _setup.counters) counter->Release();
}

void PopupBehaviour_CashierCounter::Refresh(const PopupData_CashierCounter& request) {
    SetShown(_setup.BTN_Quit, request.Type != ECounterType::RoomNumber);
    for (const auto& counter : _setup.counters) {
        // Clears the handlers of the last request before `Init` binds new ones.
        counter->Release();
        counter->Init(counter->Type() == request.Type, request);
    }
}

}
