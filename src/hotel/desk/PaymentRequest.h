#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "hotel/desk/ECounterType.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"
#include "platform/core/Money.h"

namespace Orvanstead {

class GuestBase;

/// One step of a check-in: what the player is to enter, and who hears of the outcome. Any callback may be empty.
struct PaymentRequest {
    /// Gets what the player entered, as a number: money is compared once rounded to the cent.
    using Validator = std::function<bool(double)>;

    int guestCnt = 1;
    bool isShortStay = true;
    Ref<GuestBase> guest;
    ECounterType type = ECounterType::None;
    /// Gets the value entered and the place of the button that confirmed it.
    Action<double, Vec3> onSuccess;
    Action<> onFailure;
    /// Checks a card amount or a room number.
    Validator validationCardFunc;
    /// Checks the change.
    Validator validationCashFunc;
    Money cashGivenPrice;
    Action<> onQuit;
};

}
