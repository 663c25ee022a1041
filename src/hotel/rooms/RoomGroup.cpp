/*
 * Fills the two slots of a cell, either with guest rooms of the prefab that fits their level or
 * with the restroom and the lounge. Init does both slots at once, while ResetRoom rebuilds a
 * single guest room in place after an upgrade.
 */
#include "hotel/rooms/RoomGroup.h"

#include <algorithm>

#include "hotel/rooms/Room.h"
#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead {

void RoomGroup::Init(bool isRoom, int roomLeftID, int roomRightID, const VendingMachineTouch& onVendingMachineTouch) {
    // Stays false until both slots are filled, so a reader never takes a half-built cell for a
    // ready one.
    _isInitialized = false;
    if (isRoom) {
        InitGuestRoom(*_setup.roomLeft, roomLeftID, Facade_GameProgress::GetRoomLevel(roomLeftID));
        InitGuestRoom(*_setup.roomRight, roomRightID, Facade_GameProgress::GetRoomLevel(roomRightID));
    } else {
        _setup.roomLeft->InitRestroom(roomLeftID, _setup.restroomPrefab, this);
        _setup.roomRight->InitLounge(roomLeftID, _setup.loungePrefab, this, onVendingMachineTouch);
    }
    _isInitialized = true;
}

void RoomGroup::Release() {
    if (_setup.roomLeft) _setup.roomLeft->Release();
    if (_setup.roomRight) _setup.roomRight->Release();
    _setup = {};
}

Ref<Room> RoomGroup::ResetRoom(bool isLeft, int roomLevel) {
    Room& slot = isLeft ? *_setup.roomLeft : *_setup.roomRight;
    // The slot keeps its id and is refilled, so the Room references held by the manager remain
    // good.
    InitGuestRoom(slot, slot.ID(), roomLevel);
    return slot;
}

void RoomGroup::InitGuestRoom(Room& slot, int id, int level) {
    // Level 1 gives index 0; with three prefabs, level 5 is lowered to 3 and gives index 2.
    const int index = std::clamp(level, 1, static_cast<int>(_setup.roomPrefabs.size())) - 1;
    slot.InitGuestRoom(id, _setup.roomPrefabs[index], this);
}

}
