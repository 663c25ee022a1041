/*
 * Starts and stops the row of rooms, answers searches for a room, and passes changes of the stored
 * progress on to the rooms. Init subscribes to the progress events, builds the row and then places
 * the elevator at its end; Release undoes the subscriptions before it takes the rooms down. The
 * events carry a room id, which FindRoom turns into a room; an id outside the row is ignored.
 */
#include "hotel/rooms/RoomManager.h"

#include <algorithm>

#include "hotel/elevator/ElevatorManager.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomGroup.h"
#include "interface/desk/FrontDeskCounter.h"
#include "interface/hud/CleaningView.h"
#include "platform/core/Log.h"
#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead {

Routine RoomManager::Init(Ref<PaymentManager> paymentManager, Ref<ElevatorManager> elevatorManager,
                          Ref<GuestPositionManager> guestPositionManager,
                          Ref<ElevatorWallPosition> elevatorWallPosition, Action<Vec3> onElevatorWallChanged,
                          Action<Vec3> onTouchTrashCan, VendingMachineTouch onVendingMachineTouch) {
    // Leaves before anything is stored or subscribed. The other arguments are not checked here.
    if (!paymentManager || !elevatorManager) {
        Log::Error("RoomManager 초기화 실패: 필수 컴포넌트가 null입니다.");
        co_return;
    }
    _elevatorManager = elevatorManager;
    _elevatorWall = elevatorWallPosition;
    // Must be set before BuildRow, which hands it to every new cell.
    _onVendingMachineTouch = onVendingMachineTouch;
    elevatorManager->Init(guestPositionManager, this, onTouchTrashCan);

    Facade_GameProgress::OnLevelUp.Add(this, &RoomManager::UpdateUserLevelUI);
    Facade_GameProgress::OnChangeRoomLevel.Add(this, &RoomManager::UpdateRoomLevelUI);
    Facade_GameProgress::OnChangeRoomPrice.Add(this, &RoomManager::UpdateRoomPriceUI);
    Facade_GameProgress::OnChangeRoomState.Add(this, &RoomManager::UpdateRoomStateUI);
    // Added before SpawnElevator, which raises this event, so the listener also gets the first
    // position.
    OnElevatorWallChanged.Add(onElevatorWallChanged);

    BuildRow();
    SpawnElevator();

    // A desk page still waiting from an earlier payment would otherwise replace the one set up
    // below.
    StopCoroutine(_delayedDeskPage);
    if (_setup.frontDeskCounter) _setup.frontDeskCounter->Init(this, paymentManager);
    SetCleaningView(false, 0, 0);
    UpdateProccessUI(false);
    SetRoomkey(false);
}

void RoomManager::Release() {
    Facade_GameProgress::OnLevelUp.RemoveAll(this);
    Facade_GameProgress::OnChangeRoomLevel.RemoveAll(this);
    Facade_GameProgress::OnChangeRoomPrice.RemoveAll(this);
    Facade_GameProgress::OnChangeRoomState.RemoveAll(this);

    // The groups release their rooms, so this has to run before the lists are cleared.
    for (const auto& group : _roomGroups) group->Release();
    _rooms.clear();
    _roomDic.clear();
    _roomGroups.clear();
    _restroomObject = {};
    OnElevatorWallChanged.Clear();

    if (_setup.frontDeskCounter) _setup.frontDeskCounter->Release();
    if (_setup.cleaningView) _setup.cleaningView->Release();
    _setup.cleaningView = {};
    StopCoroutine(_delayedDeskPage);
}

Ref<Room> RoomManager::FindRoom(int roomId) const {
    const auto found = _roomDic.find(roomId);
    return found == _roomDic.end() ? nullptr : found->second;
}

Ref<Room> RoomManager::AssignSpecificRoom(int roomId) const {
    const auto room = FindRoom(roomId);
    return room && room->IsAvailable() ? room : nullptr;
}

// Compared as floats, so 101.5 matches no room instead of being cut down to 101.
bool RoomManager::IsRoomAssignable(float roomId) const {
    return std::ranges::any_of(_rooms, [roomId](const Ref<Room>& room) {
        return static_cast<float>(room->ID()) == roomId && room->IsAvailable();
    });
}

std::vector<Ref<Room>> RoomManager::GetAvailableRooms() const {
    // Works on a copy: `_rooms` must keep the locked rooms, since the numbering of the row counts
    // them.
    std::vector<Ref<Room>> available = _rooms;
    std::erase_if(available, [](const Ref<Room>& room) { return !room->IsAvailable(); });
    return available;
}

int RoomManager::GetAvailableRoomCount() const { return static_cast<int>(GetAvailableRooms().size()); }

// Goes through the whole row once for each state, so a clean room at the far end wins over a dirty
// one at the front. With dirty, locked, clean it returns the third.
Ref<Room> RoomManager::GetAvailableRoom() const {
    for (const ERoomState wanted : {ERoomState::Clean, ERoomState::Dirty}) {
        for (const auto& room : _rooms) {
            if (room->State() == wanted) return room;
        }
    }
    // This room may be locked or occupied, so a caller that needs a free one must check
    // IsAvailable. Null comes back only for an empty row.
    return _rooms.empty() ? nullptr : _rooms.front();
}

int RoomManager::GetVendingMachineUnlockConditionRoomID(int vendingMachineID) {
    // The root machine depends on the second room of the row, any other on the room that unlocks
    // the restroom.
    return vendingMachineID == VENDING_MACHINE_ROOT_NUMBER ? ROOM_ROOT_NUMBER + 1 : RESTROOM_UNLOCK_CONDITION_ROOM_ID;
}

void RoomManager::UpdateUserLevelUI(int userLevel) {
    for (const auto& room : _rooms) room->UpdateUserLevelUI(userLevel);
}

void RoomManager::UpdateRoomLevelUI(int roomID, int level) {
    if (const auto room = FindRoom(roomID)) room->UpdateLevelUI(level);
}

void RoomManager::UpdateRoomPriceUI(int roomID, Money price) {
    // An equal price is skipped, so the sign is not drawn again for nothing. The state below is
    // handled the same way.
    if (const auto room = FindRoom(roomID); room && room->Price() != price) room->UpdatePriceUI(price);
}

void RoomManager::UpdateRoomStateUI(int roomID, ERoomState state) {
    if (const auto room = FindRoom(roomID); room && room->State() != state) room->UpdateStateUI(state);
}

}
