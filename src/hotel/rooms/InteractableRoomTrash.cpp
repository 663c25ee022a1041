/*
 * Ties a piece of trash to its room: cleaning is refused while a guest stays there, and a cleaned
 * piece reports its index to the room and pays a bonus.
 */
#include "hotel/rooms/InteractableRoomTrash.h"

#include "hotel/rooms/Room.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

InteractableRoomTrash::InteractableRoomTrash(Setup setup)
    : TrashPiece(std::move(setup), "Interact - InteractableRoomTrash") {}

void InteractableRoomTrash::SetDirty(const Ref<Room>& room, int index) {
    _room = room;
    _index = index;
    GetObject().SetActive(true);
    MakeDirty();
}

bool InteractableRoomTrash::AllowsCleaning() const {
    // A piece that was never given a room through SetDirty can be cleaned at any time.
    if (!_room || _room->State() != ERoomState::Occupied) return true;
    SimpleToastMessage::Show("Cleaning is not available while a guest is staying in the room.");
    return false;
}

void InteractableRoomTrash::OnCleaned() {
    OnTouch();
    // The index tells the room which of its pieces is done.
    if (_room) _room->OnTrashCleaned(_index);
    GlobalGameSettings::OnCompleteGetMoney(ToolPoint().Position(), GlobalGameSettings::CleaningTrashBonusMoney);
}

}
