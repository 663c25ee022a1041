#pragma once

#include "drive/Driver.h"
#include "drive/autoplay/Tally.h"

namespace Orvanstead::Drive {

/// The autoplayer at the front desk. What a party owes it reads from the monitor.
class Reception {
public:
    Reception(Driver& driver, Tally& tally) : _driver(driver), _tally(tally) {}

    /// Checks in parties for as long as one waits and a room is clean, then steps back. False when there was none.
    bool Serve();
    /// Whatever a player left half done at the desk: a payment is finished, anything else is closed.
    void Leave();

    /// The two halves of a check-in. Each goes to the desk if need be.
    void PickRoom();
    void TakePayment();
    /// The first guest's card or cash, while it is offered.
    static Ref<Object> HeldOut();

private:
    void CheckIn();
    void TypeTotal(const Object& cashier, int cents);
    void CountChange(const Object& cashier, int cents);

    Driver& _driver;
    Tally& _tally;
};

}
