/*
 * Derives total, cash and change from one full price: two guests at 10 for a short stay make 20.
 */
#include "hotel/desk/RoomBill.h"

#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

Money FullPrice(const RoomBill& bill) {
    const Money price = bill.guestCnt * bill.roomPrice;
    return bill.isShortStay ? price : price.Times(GlobalGameSettings::OVERNIGHT_STAY_PRICE_RATE);
}

}

Money RoomBill::Total() const {
    const Money price = FullPrice(*this);
    return roomState == ERoomState::Dirty ? price.Times(GlobalGameSettings::DirtyRoomPriceRate()) : price;
}

Money RoomBill::CashGiven(double extra) const { return FullPrice(*this) + Money::FromReal(extra); }

// For a dirty room the discount comes back as change, since `CashGiven` starts from the full
// price.
Money RoomBill::Change(Money cashGiven) const { return cashGiven - Total(); }

}
