/*
 * Describes one stack and switches its units on or off together.
 */
#pragma once

#include <string>
#include <vector>

#include "player/carrying/EPickupItemType.h"
#include "player/carrying/PickupUnit.h"

namespace Orvanstead {

/// What a stack holds.
struct PickupItemData {
    std::string displayName = "Item";
    /// Bottom first.
    std::vector<Ref<PickupUnit>> units = {nullptr};
    float heightOffset = 0.2F;
    float stackGap = 0.01F;
    bool canBeThrownAway = false;
    EPickupItemType itemType = EPickupItemType::ToiletPaper;

    // Null entries count too, so the default list gives 1 although it has nothing to show.
    int unitCount() const { return static_cast<int>(units.size()); }
    float TotalStackHeight() const { return heightOffset + stackGap; }

    void Init() const { ActivateUnits(true); }
    void Release() const { ActivateUnits(false); }
    // Can be const because it changes the units' objects and not the list that refers to them.
    void ActivateUnits(bool active) const {
        for (const Ref<PickupUnit>& unit : units) {
            if (unit) unit->Activate(active);
        }
    }
};

}
