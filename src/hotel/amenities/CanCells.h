#pragma once

#include "player/carrying/EPickupItemType.h"

namespace Orvanstead {

/// Each cell of a vending machine holds one type of can.
constexpr EPickupItemType CanOfCell(int cell) {
    return static_cast<EPickupItemType>(static_cast<int>(EPickupItemType::Can1) + cell);
}

/// Negative for what is no can.
constexpr int CellOfCan(EPickupItemType type) {
    return static_cast<int>(type) - static_cast<int>(EPickupItemType::Can1);
}

}
