#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "hotel/desk/ECounterType.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"

namespace Orvanstead {

class GuestBase;

/// One step of a check-in: what the player is to enter, and who hears of the outcome. Any callback may be empty.
struct PaymentRequest {
    using Validator = std::function<bool(float)>;

    int guestCnt = 1;
    bool isShortStay = true;
    Ref<GuestBase> guest;
    ECounterType type = ECounterType::None;
    /// Gets the value entered and the place of the button that confirmed it.
    Action<float, Vec3> onSuccess;
    Action<> onFailure;
    /// Checks a card amount or a room number.
    Validator validationCardFunc;
    /// Checks the change.
    Validator validationCashFunc;
    float cashGivenPrice = 0;
    Action<> onQuit;
};

}
