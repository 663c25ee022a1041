/*
 * Declares the walk from the desk to the assigned room.
 */
#pragma once

#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/states/StateOf.h"

namespace Orvanstead {

class Room;

class MovingToRoomState final : public StateOf<HotelGuest> {
public:
    /* The room must not be null: OnEnter asks it for its points at once. */
    explicit MovingToRoomState(Ref<Room> room) : _assignedRoom(std::move(room)) {}

private:
    void OnEnter(HotelGuest& guest) override;
    void OnUpdate(HotelGuest& guest) override;
    /* HotelGuest passes this stop on to the companions. */
    void OnExit(HotelGuest& guest) override { guest.SetMoveAnimation(false); }

    Ref<Room> _assignedRoom;
};

}
