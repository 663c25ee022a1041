/*
 * Counts down a hotel guest's stay and sends the guest off when it ends. Entering starts the timer
 * and the room's occupancy fill with the same duration, so both cover the same span. Leaving the
 * state marks the room dirty and asks for new guests half a second later.
 */
#include "hotel/guests/states/StayingInRoomState.h"

#include "hotel/guests/GuestManager.h"
#include "hotel/guests/states/LeavingHotelState.h"
#include "hotel/rooms/Room.h"
#include "platform/core/Time.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

constexpr float NEXT_ARRIVAL_DELAY = 0.5F;

}

StayingInRoomState::StayingInRoomState(Ref<Room> room, bool isShortStay)
    : _assignedRoom(std::move(room)),
      _stayDuration(isShortStay ? GlobalGameSettings::SHORT_STAY_SEC : GlobalGameSettings::OVERNIGHT_STAY_SEC) {}

void StayingInRoomState::OnEnter(HotelGuest& /*guest*/) {
    _timer = _stayDuration;
    _assignedRoom->StartOccupyFill(_stayDuration);
}

void StayingInRoomState::OnUpdate(HotelGuest& guest) {
    _timer -= Time::Delta();
    if (_timer <= 0) guest.ChangeState<LeavingHotelState>();
}

void StayingInRoomState::OnExit(HotelGuest& /*guest*/) {
    Facade_GameProgress::SetRoomState(_assignedRoom->ID(), ERoomState::Dirty);
    const auto guests = Main::Instance()->GuestManager();
    // The lambda holds its own reference to the manager, because it runs after this method has
    // returned.
    guests->InvokeAfter(NEXT_ARRIVAL_DELAY, [guests] { guests->SpawnNewGuest(1, true); });
}

}
