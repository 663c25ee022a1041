#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Money.h"
#include "state/saves/ERoomState.h"

namespace Orvanstead {

/// What a party pays for a room. Whatever shows, checks or books a payment takes its figures from here, so that they
/// cannot disagree.
struct RoomBill {
    /// For one guest and a short stay.
    Money roomPrice;
    int guestCnt = 1;
    bool isShortStay = true;
    /// A dirty room is let at a lower rate.
    ERoomState roomState = ERoomState::Clean;

    Money Total() const;
    /// What the guest hands over: the full price, even for a dirty room, and `extra` dollars on top, to the cent.
    Money CashGiven(double extra) const;
    Money Change(Money cashGiven) const;
};

}
