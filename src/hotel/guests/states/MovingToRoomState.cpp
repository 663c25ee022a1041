/*
 * Walks the party to the stay points of its room, then hands the room on to StayingInRoomState
 * when the main guest is near its own point.
 */
#include "hotel/guests/states/MovingToRoomState.h"

#include "hotel/guests/states/StayingInRoomState.h"
#include "hotel/rooms/Room.h"

namespace Orvanstead {

namespace {

constexpr float ARRIVAL_DISTANCE = 0.5F;
constexpr float COMPANION_INTERVAL = 0.5F;

}

void MovingToRoomState::OnEnter(HotelGuest& guest) {
    const auto points = _assignedRoom->GetStayPosition();
    if (points.empty()) return;
    guest.MoveToPoint(*points.front());
    // The first point is the main guest's. If it is the only one, no companion is sent.
    guest.SendCompanions({points.begin() + 1, points.end()}, COMPANION_INTERVAL);
}

void MovingToRoomState::OnUpdate(HotelGuest& guest) {
    if (guest.IsWithinReach(ARRIVAL_DISTANCE))
        guest.ChangeState<StayingInRoomState>(_assignedRoom, guest.IsShortStay());
}

}
