#pragma once

#include "hotel/desk/RoomBill.h"
#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/states/StateOf.h"

namespace Orvanstead {

class Room;

/// Holds out a card or cash until the player has taken the payment, however often that is broken off.
class PayingState final : public StateOf<HotelGuest> {
public:
    explicit PayingState(Ref<Room> room) : _assignedRoom(std::move(room)) {}

    /// Cash or card by chance, but never the same for a fourth guest in a row.
    static ECounterType DrawCounterType();

private:
    void OnEnter(HotelGuest& guest) override;
    void OnExit(HotelGuest& guest) override;

    /// As the room is now: it may be cleaned while the guest waits.
    RoomBill Bill() const;
    bool HasRoom() const;
    void Offer();
    void OnOfferTaken();
    void OnQuit();
    void OnPaid();
    void Book(Money amount) const;
    void MoveOn();

    Ref<Room> _assignedRoom;
    Ref<HotelGuest> _guest;
    ECounterType _type = ECounterType::None;
    Money _cashGivenPrice;
};

}
