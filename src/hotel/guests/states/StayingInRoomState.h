#pragma once

#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/states/StateOf.h"

namespace Orvanstead {

class Room;

/// When the stay is over the room is dirty, and the next party is on its way.
class StayingInRoomState final : public StateOf<HotelGuest> {
public:
    StayingInRoomState(Ref<Room> room, bool isShortStay);

private:
    void OnEnter(HotelGuest& guest) override;
    void OnUpdate(HotelGuest& guest) override;
    void OnExit(HotelGuest& guest) override;

    Ref<Room> _assignedRoom;
    float _stayDuration;
    float _timer = 0;
};

}
