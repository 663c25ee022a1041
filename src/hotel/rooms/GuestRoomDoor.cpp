/*
 * Picks the one door that fits the room's level and switches the signs around it to match the
 * room's state. Init labels the doors and chooses `_curDoor` through UpdateRoomLevel; ShowState
 * then drives the dirt marks and the door's sensor. UpdateRoomLevel carries neither of these over
 * to a newly chosen door, so ShowState has to follow it.
 */
#include "hotel/rooms/GuestRoomDoor.h"

#include <algorithm>

#include "hotel/rooms/AutoDoor.h"
#include "hotel/rooms/GuestRoomDoorOnly.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/Widgets.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/scene/TriggerInteractionForwarder.h"

namespace Orvanstead {

void GuestRoomDoor::Init(int roomID, int level) {
    // Hidden doors get the number too, so a later change of level needs no new text.
    for (const auto& door : _setup.doors) {
        if (door) SetText(door->TMP_RoomID, ToText(roomID));
    }
    UpdateRoomLevel(level);
}

void GuestRoomDoor::Release() {
    _setup.PriceTag->OnTouch.Clear();
    _setup.Expandable->OnTouch.Clear();
    if (_setup.ExpandableTrigger) _setup.ExpandableTrigger->Release();
    SetShown(_setup.PriceTagCanvas, false);
    SetShown(_setup.Locked, false);
    SetShown(_setup.IMG_OccupyFill, false);
}

void GuestRoomDoor::UpdateRoomLevel(int level) {
    // Level 2 gives index 1; level 0 is first raised to 1 and gives index 0.
    const int shown = std::clamp(level, RoomManager::ROOM_MIN_LEVEL, RoomManager::ROOM_MAX_LEVEL) - 1;
    for (int i = 0; i < std::ssize(_setup.doors); ++i) {
        SetShown(_setup.doors[i], i == shown);
        if (i == shown) _curDoor = _setup.doors[i];
    }
    // Called for its log alone: an empty entry at the chosen index has just made `_curDoor` null.
    HasDoor();
}

void GuestRoomDoor::ShowState(ERoomState state) {
    const bool isLocked = state == ERoomState::Locked;
    SetShown(_setup.Locked, isLocked);
    SetDoorAnim(!isLocked);
    SetDirtyObject(state == ERoomState::Dirty);
    SetShown(_setup.GO_Expand, isLocked);
    SetShown(_setup.GO_Upgrade, !isLocked);
    SetShown(_setup.Expandable, !isLocked);
    // Each call hides the fill, so a stay has to show it after the state is set, not before.
    SetShown(_setup.IMG_OccupyFill, false);
    SetShown(_setup.PriceTagCanvas, !isLocked);
    _setup.PriceTag->SetDeactive(isLocked);
}

void GuestRoomDoor::ShowUnlockable(bool isLevelReached, ERoomState state) {
    SetShown(_setup.Layout_Lock, !isLevelReached);
    SetShown(_setup.Layout_Unlockable, isLevelReached);
    // ShowState does not touch the trigger, so after a purchase it takes this call to turn it off.
    SetShown(_setup.ExpandableTrigger, isLevelReached && state == ERoomState::Locked);
}

void GuestRoomDoor::SetDirtyObject(bool active) {
    SetShown(_setup.GO_Dirty, active);
    if (HasDoor()) SetShown(_curDoor->GO_Dirty2, active);
}

void GuestRoomDoor::SetDoorAnim(bool active) {
    if (!HasDoor()) return;
    _curDoor->AutoDoor->SetActive(active);
    // Coming on with the purchase, the sensor notices the buyer who already stands before the door.
    SetShown(_curDoor->AutoDoor, active);
}

bool GuestRoomDoor::HasDoor() const {
    if (!_curDoor) Log::Error("현재 문이 Null 입니다");
    return static_cast<bool>(_curDoor);
}

}
