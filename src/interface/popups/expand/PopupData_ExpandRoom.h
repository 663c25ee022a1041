/*
 * Record behind the single-card popup: the kind of unit on sale, what the card needs to show it,
 * and the purchase actions it inherits.
 */
#pragma once

#include <memory>

#include "foundation/Namespaces.h"
#include "interface/popups/shop/PurchaseActions.h"
#include "platform/core/Action.h"
#include "platform/core/Event.h"
#include "state/popups/IPopupData.h"
#include "state/saves/AmenityInfo.h"
#include "state/saves/EUpgradeUnitType.h"

namespace Orvanstead {

class Room;

struct PopupData_ExpandRoom : PopupData<PopupData_ExpandRoom>, PurchaseActions {
    EUpgradeUnitType UpgradeUnitType = EUpgradeUnitType::Room;
    /// Each handler runs at the next hide only.
    Event<> OnHide;
    // This and the amenity info go to the card as they are, whatever `UpgradeUnitType` says.
    Ref<Orvanstead::Room> Room;
    std::shared_ptr<Orvanstead::AmenityInfo> AmenityInfo;
};

}
