#include "hotel/desk/RoomBill.h"

#include <cmath>

#include "platform/core/Math.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

constexpr float CENTS_PER_DOLLAR = 100;

float FullPrice(const RoomBill& bill) {
    const float stayRate = bill.isShortStay ? 1 : GlobalGameSettings::OVERNIGHT_STAY_PRICE_RATE;
    return stayRate * static_cast<float>(bill.guestCnt) * bill.roomPrice;
}

}

float RoomBill::Total() const {
    const float rate = roomState == ERoomState::Dirty ? GlobalGameSettings::DirtyRoomPriceRate() : 1;
    return Cents(FullPrice(*this) * rate);
}

float RoomBill::CashGiven(float extra) const { return Cents(FullPrice(*this) + extra); }

float RoomBill::Change(float cashGiven) const { return Cents(cashGiven - Total()); }

float RoomBill::Cents(float amount) { return std::nearbyint(amount * CENTS_PER_DOLLAR) / CENTS_PER_DOLLAR; }

bool RoomBill::IsSameAmount(float a, float b) {
    a = Cents(a);
    b = Cents(b);
    return std::isfinite(a) && std::isfinite(b) && Approximately(a, b);
}

}
