#pragma once

#include "state/saves/ERoomState.h"

namespace Orvanstead {

/// What a party pays for a room. Whatever shows, checks or books a payment takes its figures from here, in whole
/// cents, so that they cannot disagree.
struct RoomBill {
    /// For one guest and a short stay.
    float roomPrice = 0;
    int guestCnt = 1;
    bool isShortStay = true;
    /// A dirty room is let at a lower rate.
    ERoomState roomState = ERoomState::Clean;

    float Total() const;
    /// What the guest hands over: the full price, even for a dirty room, and `extra` on top.
    float CashGiven(float extra) const;
    float Change(float cashGiven) const;

    /// To the nearest cent, halves to the even one.
    static float Cents(float amount);
    /// The same to the cent. What is not finite matches nothing.
    static bool IsSameAmount(float a, float b);
};

}
