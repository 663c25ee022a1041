#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "hotel/desk/ECounterType.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"
#include "state/popups/IPopupData.h"

namespace Orvanstead {

struct PopupData_CashierCounter : PopupData<PopupData_CashierCounter> {
    /// Whether an amount is the right one.
    std::function<bool(float)> CheckValidation;
    Action<> OnHide;
    /// This and `OnSuccess` must hide the popup.
    Action<> OnQuit;
    /// Takes the amount or the room's id, and the position of the button that confirmed it.
    Action<float, Vec3> OnSuccess;
    Action<> OnFailure;
    ECounterType Type = ECounterType::None;
    float CashGivenPrice = 0;
    int GuestCnt = 0;
    bool IsShortStay = false;
};

}
