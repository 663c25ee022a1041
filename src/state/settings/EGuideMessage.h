#pragma once

namespace Orvanstead {

/// The hint that an object shows while it is in focus.
enum class EGuideMessage {
    DefaultInteractableObject,
    FarInteractableObject,
    Trash_InteractableObject,
    PriceTag_InteractableObject,
    RoomTip_InteractableObject,
    CounterDesk_RoomNumber,
    ExpandOrUpgrade_Room,
    RestroomCell_ChargeTissue,
    VendingMachine_ChargeDrink,
    Restroom_Expand,
    Restroom_GetMoney,
    VendingMachine_GetMoney,
    PickupItem_InteractableObject,
    TrashCan_InteractableObject,
    VendingMachine_Expand,
};

}
