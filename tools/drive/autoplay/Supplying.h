#pragma once

#include "drive/Driver.h"
#include "drive/autoplay/Tally.h"
#include "platform/core/Money.h"
#include "player/carrying/EPickupItemType.h"

namespace Orvanstead::Drive {

/// The autoplayer at the restroom and the vending machines. Each chore is false when there was nothing to do.
class Supplying {
public:
    Supplying(Driver& driver, Tally& tally) : _driver(driver), _tally(tally) {}

    /// One empty cell.
    bool Refill();
    /// From one cash box that holds at least that much.
    bool CollectIncome(Money worthTheWalk);
    /// Throws away what is carried.
    void EmptyHands();

private:
    void Fetch(EPickupItemType supply);

    Driver& _driver;
    Tally& _tally;
};

}
