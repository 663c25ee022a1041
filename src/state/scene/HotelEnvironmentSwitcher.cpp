/*
 * Swaps the outside and inside scenery and keeps the current side in Preferences, so that the next
 * Init can start from it. Init applies the stored side and places the player before it turns on
 * _isWatching. From then until Release, the player's trigger contacts go through OnCrossed to
 * SwitchToInside, which also stores the new side.
 */
#include "state/scene/HotelEnvironmentSwitcher.h"

#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/system/Preferences.h"
#include "player/PlayerUnit.h"
#include "state/scene/SetActiveIfSet.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

// The Refs are taken by value because the coroutine may resume in later frames, when a reference
// could outlive the caller's variable.
Routine HotelEnvironmentSwitcher::Init(Ref<RoomManager> roomManager, Ref<PlayerUnit> playerUnit) {
    if (roomManager) {
        while (!roomManager->FindRoom(GlobalGameSettings::FIRST_ROOM_ID)) co_await NextFrame{};
        _setup.hotelInside = roomManager->FindRoom(GlobalGameSettings::FIRST_ROOM_ID)->GetObject();
    }
    SwitchToInside(IsInside());
    if (playerUnit) playerUnit->SetPosition(IsInside() ? _setup.insidePos : _setup.outsidePos);
    _isWatching = true;
}

void HotelEnvironmentSwitcher::Release() {
    _setup.hotelInside = {};
    _isWatching = false;
}

bool HotelEnvironmentSwitcher::IsInside() { return Preferences::GetInt(KEY_IS_INSIDE) == 1; }

void HotelEnvironmentSwitcher::SetIsInside(bool isInside) { Preferences::SetInt(KEY_IS_INSIDE, isInside ? 1 : 0); }

void HotelEnvironmentSwitcher::SwitchToInside(bool isInside) {
    SetActiveIfSet(_setup.hotelOutside, !isInside);
    SetActiveIfSet(_setup.hotelInside, isInside);
    SetActiveIfSet(_setup.hotelInside2, isInside);
    SetIsInside(isInside);
}

// The trigger covers the outside, so entering it means leaving the hotel.
void HotelEnvironmentSwitcher::OnTriggerEnter(const TriggerContact& other) { OnCrossed(other, false); }

void HotelEnvironmentSwitcher::OnTriggerExit(const TriggerContact& other) { OnCrossed(other, true); }

void HotelEnvironmentSwitcher::OnCrossed(const TriggerContact& other, bool isInside) {
    // Neither a player who has not been placed yet nor one who has been destroyed has walked anywhere.
    if (_isWatching && other.collider && other.CompareTag("Player")) SwitchToInside(isInside);
}

}
