#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hotel/amenities/Amenity.h"
#include "platform/scene/Object.h"
#include "player/carrying/EPickupItemType.h"
#include "state/saves/AmenityInfo.h"

namespace Orvanstead::Drive {

/// The restroom or a vending machine, as its signs and its shop card show it.
struct Facility {
    struct Cell {
        EPickupItemType supply = EPickupItemType::None;
        /// What takes the supply.
        Ref<Object> target;
    };

    /// Those that the shop lists, bought or not.
    static std::vector<Facility> All();
    static std::vector<Facility> Bought();

    std::string cardTitle;
    Money cost;
    bool isBought = false;
    Money highestPrice;
    std::shared_ptr<const AmenityInfo> info;
    Amenity::Signs signs;
    std::vector<Cell> cells;
};

}
