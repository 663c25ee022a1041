/*
 * Tells rooms, restrooms and vending machines apart as kinds of unit.
 */
#pragma once

namespace Orvanstead {

enum class EUpgradeUnitType { Room, Restroom, VendingMachine_Can };

}
