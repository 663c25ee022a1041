#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "hotel/desk/ECounterType.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"
#include "platform/core/Money.h"
#include "state/popups/IPopupData.h"

namespace Orvanstead {

struct PopupData_CashierCounter : PopupData<PopupData_CashierCounter> {
    /// Whether an amount is the right one.
    std::function<bool(double)> CheckValidation;
    Action<> OnHide;
    /// This and `OnSuccess` must hide the popup.
    Action<> OnQuit;
    /// Takes the amount or the room's id, and the position of the button that confirmed it.
    Action<double, Vec3> OnSuccess;
    Action<> OnFailure;
    ECounterType Type = ECounterType::None;
    Money CashGivenPrice;
    int GuestCnt = 0;
    bool IsShortStay = false;
};

}
