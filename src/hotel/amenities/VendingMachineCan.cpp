/*
 * Shows at most one model: an inactive call hides the three, and an active one with neither `Can2`
 * nor `Can3` shows the first.
 */
#include "hotel/amenities/VendingMachineCan.h"

#include "interface/Widgets.h"

namespace Orvanstead {

void VendingMachineCan::PickupItem(bool isActive, EPickupItemType type) {
    const bool isSecond = type == EPickupItemType::Can2;
    const bool isThird = type == EPickupItemType::Can3;
    SetShown(_cans[0], isActive && !isSecond && !isThird);
    SetShown(_cans[1], isActive && isSecond);
    SetShown(_cans[2], isActive && isThird);
}

}
