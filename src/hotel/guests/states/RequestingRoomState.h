#pragma once

#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/states/StateOf.h"

namespace Orvanstead {

/// Stands at the desk until the player has picked a room.
class RequestingRoomState final : public StateOf<HotelGuest> {
    void OnEnter(HotelGuest& guest) override;
};

}
