/*
 * Sends the party to the despawn point, the main guest 0.1 s after entering and all companions 0.2
 * s after, then releases everyone together.
 */
#include "hotel/guests/states/LeavingHotelState.h"

#include "hotel/guests/GuestManager.h"
#include "hotel/guests/GuestPositionManager.h"
#include "state/Main.h"

namespace Orvanstead {

namespace {

constexpr float MAIN_GUEST_DELAY = 0.1F;
constexpr float COMPANION_DELAY = 0.2F;

}

void LeavingHotelState::OnEnter(HotelGuest& guest) {
    const auto destPos = Main::Instance()->GuestManager()->PositionManager()->DespawnPosition();
    const auto setOff = [this, &guest, destPos] {
        guest.MoveToPoint(*destPos);
        // Arrival is not tested before this is set; until the walk starts, the reach check says
        // nothing about the exit.
        _hasStartedMoving = true;
    };
    guest.InvokeAfter(MAIN_GUEST_DELAY, {this, setOff});
    for (const auto& companion : guest.Companions()) companion->MoveWithDelay(destPos, COMPANION_DELAY);
}

void LeavingHotelState::OnUpdate(HotelGuest& guest) {
    if (!_hasStartedMoving || !guest.IsWithinReach(GuestBase::MIN_DISTANCE_TO_ARRIVED)) return;
    // Only the main guest's distance counts; companions are released even if they are still
    // walking.
    for (const auto& companion : guest.Companions()) companion->Release();
    guest.Release();
}

}
