/*
 * Builds the entry of one restroom or vending machine, either fresh with full cells or with the
 * cells and highest price that the saved game holds for its id; the second way starts from the
 * first.
 */
#include "state/saves/AmenityInfo.h"

#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead {

AmenityInfo AmenityInfo::Fresh(int id, Money price, EUpgradeUnitType unitType) {
    AmenityInfo info;
    info.ID = id;
    info.Price = price;
    if (unitType != EUpgradeUnitType::Room) info.CellAvailableCnts.assign(CELL_CNT, CellCapacity(unitType));
    return info;
}

AmenityInfo::AmenityInfo(int id, Money price, EUpgradeUnitType unitType) : AmenityInfo(Fresh(id, price, unitType)) {
    if (unitType == EUpgradeUnitType::Room) return;
    using Progress = Facade_GameProgress;
    const bool isRestroom = unitType == EUpgradeUnitType::Restroom;
    const std::vector<int>& stored =
        isRestroom ? Progress::GetRestroomCellAvailableCnts(id) : Progress::GetVendingMachineCellAvailableCnts(id);
    // An empty stored list leaves the three full cells from Fresh in place.
    if (!stored.empty()) CellAvailableCnts = stored;
    MaxPrice = isRestroom ? Progress::GetRestroomMaxPrice(id) : Progress::GetVendingMachineMaxPrice(id);
}

}
