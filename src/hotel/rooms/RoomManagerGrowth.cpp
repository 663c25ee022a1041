/*
 * Grows the row to the right and carries out the purchase of rooms and levels. Rooms are added in
 * pairs, odd number on the left, and the last id is worked out from the size of `_rooms`, so that
 * list must hold guest rooms only, without gaps. When the last room of the row is unlocked, a
 * locked pair is added behind it, which gives the player something to buy next. A purchase writes
 * to the stored progress, and the elevator moves whenever the row may have grown.
 */
#include <algorithm>

#include "foundation/audio/AudioUtil.h"
#include "foundation/logging/LogClassPrinter.h"
#include "hotel/AskTutorial.h"
#include "hotel/elevator/ElevatorManager.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomGroup.h"
#include "hotel/rooms/RoomManager.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

const LogClassPrinter& Printer() {
    static const LogClassPrinter printer("RoomManager", "#C6A453");
    return printer;
}

// Must agree with AddPair, which puts the first id of a pair on the left; this holds as long as
// the first room's id is odd.
bool IsLeft(int roomID) { return roomID % 2 != 0; }

// Overwrites level and price with the lowest ones, so it must not be used on a room the player has
// already upgraded.
void StoreNewRoom(int roomID, ERoomState state) {
    Facade_GameProgress::SetRoomLevel(roomID, RoomManager::ROOM_MIN_LEVEL);
    Facade_GameProgress::SetRoomPrice(roomID, GlobalGameSettings::GetRoomMinPrice(RoomManager::ROOM_MIN_LEVEL));
    Facade_GameProgress::SetRoomState(roomID, state);
}

}

void RoomManager::BuildRow() {
    const int maxRoomID = Facade_GameProgress::MaxRoomID();
    while (LastRoomID() < maxRoomID) AddPair();
    // If the highest unlocked room is 104 and the row ends there, 105 and 106 are added. If it is
    // 103, room 104 is still for sale and nothing is added.
    OfferNextPair(maxRoomID);
}

// An empty row gives the id before the first one, so AddPair needs no special case for its first
// pair.
int RoomManager::LastRoomID() const { return ROOM_ROOT_NUMBER + static_cast<int>(_rooms.size()) - 1; }

RoomGroup& RoomManager::AddGroup(bool isRoom, int roomLeftID, int roomRightID) {
    const Object& root = *_setup.roomGroupRoot;
    // Counts every cell, the restroom's too. With a size of 8 the third cell stands 16 from the
    // root.
    const Vec3 position = root.Position() + RIGHT * (_setup.roomGroupCellSize * static_cast<float>(_roomGroups.size()));
    RoomGroup& group = *_setup.roomGroupPrefab.Instantiate(position, NO_ROTATION, _setup.roomGroupParent);
    _roomGroups.emplace_back(group);
    group.Init(isRoom, roomLeftID, roomRightID, _onVendingMachineTouch);
    return group;
}

void RoomManager::AddPair() {
    const int last = LastRoomID();
    // Only the last id of a pair is ever seen here, so the restroom's condition must be a
    // right-hand room.
    if (last == RESTROOM_UNLOCK_CONDITION_ROOM_ID) {
        // This cell takes a place in the row but does not go into `_rooms`, so the room numbers
        // run on without a gap.
        _restroomObject = AddGroup(false, RESTROOM_ROOT_NUMBER, LOUNGE_ROOT_NUMBER).RoomLeft()->RestroomObject();
    }
    const RoomGroup& pair = AddGroup(true, last + 1, last + 2);
    // The ids are set by the Init inside AddGroup, so the rooms can be entered under them only
    // now.
    for (const auto& room : {pair.RoomLeft(), pair.RoomRight()}) {
        _rooms.push_back(room);
        _roomDic[room->ID()] = room;
    }
}

void RoomManager::OfferNextPair(int unlockedRoomID) {
    if (unlockedRoomID != LastRoomID() || unlockedRoomID >= GlobalGameSettings::LAST_ROOM_ID) return;
    // The rooms are built before their values are stored, so that the change events find them in
    // `_roomDic`.
    AddPair();
    StoreNewRoom(unlockedRoomID + 1, ERoomState::Locked);
    StoreNewRoom(unlockedRoomID + 2, ERoomState::Locked);
}

void RoomManager::UnlockRoom(int roomID) {
    StoreNewRoom(roomID, ERoomState::Clean);
    Main::Instance()->GuestManager()->SpawnNewGuest(1, false);
}

Routine RoomManager::ExpandRoom(int targetRoomID, Action<> complete) {
    if (_rooms.empty()) co_return;
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Expand_Room2);
    // For a row that ends at 104, a request for 999 is cut to 200, or to LAST_ROOM_ID if that is
    // lower. A row already past 200 is not grown by leaps, only by the pair offered below.
    const int target =
        std::min({targetRoomID, std::max(LastRoomID(), ROOM_LEAP_LIMIT), GlobalGameSettings::LAST_ROOM_ID});

    // A room that is already unlocked keeps its state, level and price.
    if (const auto room = FindRoom(target); room && room->State() == ERoomState::Locked) UnlockRoom(target);
    // Only a cheat asks for a room beyond the row. It gets all the new ones up to that.
    while (LastRoomID() < target) {
        AddPair();
        const int right = LastRoomID();
        UnlockRoom(right - 1);
        // From a row ending at 104 with target 107, the first round unlocks 105 and 106; the
        // second unlocks 107 and leaves 108 locked.
        if (right <= target) {
            UnlockRoom(right);
        } else {
            StoreNewRoom(right, ERoomState::Locked);
        }
    }
    // Does nothing when the target is the left room of the last pair, as its neighbour is still
    // locked.
    OfferNextPair(target);

    SpawnElevator();
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Expand_Room1);
    Facade_GameProgress::SetMaxRoomID(target);
    Facade_GameProgress::AddUserExp(GlobalGameSettings::ExpRoomExpand());
    complete();
    if (target == RESTROOM_UNLOCK_CONDITION_ROOM_ID) AskTutorial(EFirstTutorialType::ExpandRestroom);
}

Routine RoomManager::UpgradeRoomLevel(int targetRoomID, int targetLevel, Action<> complete) {
    if (Facade_GameProgress::GetRoomLevel(targetRoomID) == targetLevel) {
        Printer().Log("UpgradeRoomLevel", "업그레이드 레벨과 현재 레벨이 같습니다.");
        co_return;
    }
    const auto room = FindRoom(targetRoomID);
    // Left before anything is stored, so an id outside the row changes no progress.
    if (!room) co_return;

    AudioUtil::PlaySFX(AudioUtil::ESFXType::Expand_Room2);
    const int level = std::clamp(targetLevel, ROOM_MIN_LEVEL, ROOM_MAX_LEVEL);
    Facade_GameProgress::SetRoomLevel(targetRoomID, level);
    Facade_GameProgress::SetRoomPrice(targetRoomID, GlobalGameSettings::GetRoomMinPrice(level));
    // Comes after the two writes above, because the rebuilt room reads its level and price from
    // storage.
    room->RoomGroup()->ResetRoom(IsLeft(targetRoomID), level);

    AudioUtil::PlaySFX(AudioUtil::ESFXType::Upgrade_Room_Price);
    Facade_GameProgress::AddUserExp(GlobalGameSettings::ExpRoomUpgrade());
    complete();
}

void RoomManager::SpawnElevator() {
    if (_rooms.empty()) return;
    // The last guest room always stands in the last cell, since a restroom cell is followed at
    // once by a pair.
    const Vec3 lastCell = _rooms.back()->RoomGroup()->GetObject().Position();
    // Half a cell past the middle is the right edge: with a size of 8 and a last cell at 16, the
    // wall goes to 20.
    const Vec3 position = lastCell + RIGHT * (_setup.roomGroupCellSize / 2);
    _elevatorManager->SpawnElevator(_elevatorWall, position);
    OnElevatorWallChanged(position);
}

}
