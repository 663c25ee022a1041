#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"
#include "platform/core/Money.h"

namespace Orvanstead {

/// What a shop card's button asks for. Each takes the unit's id, the price and, last, the button's position, and
/// decides for itself whether the purchase is made.
struct PurchaseActions {
    Action<int, Money, Vec3> OnExpandRoom;
    /// The third argument is the level to reach.
    Action<int, Money, int, Vec3> OnUpgradeRoom;
    Action<int, Money, Vec3> OnExpandRestroom;
    Action<int, Money, Vec3> OnExpandVendingmachine;
};

}
