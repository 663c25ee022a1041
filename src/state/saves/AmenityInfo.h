#pragma once

#include <vector>

#include "foundation/Namespaces.h"
#include "platform/core/Money.h"
#include "state/saves/EUpgradeUnitType.h"

namespace Orvanstead {

/// One restroom or vending machine.
struct AmenityInfo {
    static constexpr int CELL_CNT = 3;
    static constexpr int RESTROOM_CELL_AVAILABLE_CNT = 5;
    static constexpr int VENDING_MACHINE_ITEM_MAX_CNT = 6;

    /// What a full cell of that kind holds.
    static constexpr int CellCapacity(EUpgradeUnitType unitType) {
        return unitType == EUpgradeUnitType::Restroom ? RESTROOM_CELL_AVAILABLE_CNT : VENDING_MACHINE_ITEM_MAX_CNT;
    }
    /// With full cells, and without a look at the saved game.
    static AmenityInfo Fresh(int id, Money price, EUpgradeUnitType unitType);

    AmenityInfo() = default;
    /// Takes the cells and the highest price from the saved game.
    AmenityInfo(int id, Money price, EUpgradeUnitType unitType);

    int ID = 0;
    Money Price;
    /// Earned and not yet collected.
    Money Income;
    /// The uses left in each cell.
    std::vector<int> CellAvailableCnts;
    /// The highest price ever set.
    Money MaxPrice;
};

}
