/*
 * Carries what the shop draws its cards from: the rooms for one tab, the optional restroom and the
 * vending machines for the other, and, by inheritance, the purchase actions handed to each card.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/Namespaces.h"
#include "interface/popups/shop/PurchaseActions.h"
#include "platform/core/Action.h"
#include "state/popups/IPopupData.h"
#include "state/saves/AmenityInfo.h"
#include "state/saves/EUpgradeUnitType.h"

namespace Orvanstead {

class Room;

struct PopupData_HotelShop : PopupData<PopupData_HotelShop>, PurchaseActions {
    EUpgradeUnitType UpgradeUnitType = EUpgradeUnitType::Room;
    Action<> OnHide;
    std::vector<Ref<Room>> Rooms;
    /// Null while there is no restroom to buy.
    std::shared_ptr<AmenityInfo> RestroomInfo;
    std::vector<std::shared_ptr<AmenityInfo>> VendingmachineInfos;
};

}
