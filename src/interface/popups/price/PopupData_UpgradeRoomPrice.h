#pragma once

#include <functional>

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"
#include "platform/core/Money.h"
#include "state/popups/IPopupData.h"
#include "state/saves/EUpgradeUnitType.h"

namespace Orvanstead {

struct UpgradeRoomInfo {
    int RoomID = 0;
    int RoomLevel = 0;
    Money OriginRoomPrice;
};

struct UpgradeRestroomInfo {
    int RestroomID = 0;
    Money OriginRestroomPrice;
};

struct UpgradeVendingMachineInfo {
    int VendingMachineID = 0;
    Money OriginVendingMachinePrice;
};

struct PopupData_UpgradeRoomPrice : PopupData<PopupData_UpgradeRoomPrice> {
    /// Whether the player has that much energy.
    std::function<bool(int neededEnergy)> CheckValidation;
    /// Spends the energy and stores the price, or refuses and answers false.
    std::function<bool(Money price, int neededEnergy, Vec3 btnPos)> OnSetPrice;
    Action<> OnHide;
    /// Only the record of `UpgradeUnitType` is read.
    UpgradeRoomInfo RoomInfo;
    UpgradeRestroomInfo RestroomInfo;
    UpgradeVendingMachineInfo VendingMachineInfo;
    EUpgradeUnitType UpgradeUnitType = EUpgradeUnitType::Room;
};

}
