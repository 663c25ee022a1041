/*
 * Runs the visible side of one guest room: door signs, occupancy fill, trash, tips and cleaning
 * progress. `UpdateStateUI` drives it: a dirty state builds a new mess through the room manager, a
 * clean one clears it. Each piece is given its index in `_trashes`, by which `OnTrashCleaned`
 * finds it, counts it and in the end sets the room clean. `Init` must come first, as it supplies
 * the room that the fill and the triggers work with; `Release` drops that room and the furniture
 * list.
 */
#include "hotel/rooms/RoomObject.h"

#include "foundation/objects/ObjectUtil.h"
#include "hotel/AskTutorial.h"
#include "hotel/rooms/FillAmountOverTime.h"
#include "hotel/rooms/GuestRoomDoor.h"
#include "hotel/rooms/InteractableRoomTrash.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomGroup.h"
#include "hotel/rooms/RoomManager.h"
#include "hotel/rooms/SignPopups.h"
#include "interface/Widgets.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

// Dereferences both `Main` and its room manager untested, so both must exist;
// `ShowCleaningProgress` tests `Main` before it calls this.
RoomManager& Row() { return *Main::Instance()->RoomManager(); }

float TipProbability(int level) {
    switch (level) {
    case 1: return GlobalGameSettings::RoomTipProbability_Lv1;
    case 2: return GlobalGameSettings::RoomTipProbability_Lv2;
    default: return GlobalGameSettings::RoomTipProbability_Lv3;
    }
}

}

void RoomObject::Init(Room& room, const Action<Vec3>& onShowUpgradePricePopup, const Action<Vec3>& onShowExpandPopup,
                      const Action<>& onHideExpandPopup) {
    _room = room;
    _setup.roomDoor->Init(room.ID(), room.Level());
    const GuestRoomDoor::Setup& door = _setup.roomDoor->Parts();
    SetText(door.TMP_UnlockConditionLevel,
            Format("Level {0:00}", GlobalGameSettings::GetRoomUnlockConditionLevel(room.ID())));

    for (const auto& trash : _setup.trashes) {
        trash->Init();
        trash->Reset();
    }

    // Cleared first, so that a second `Init` does not leave two listeners on one sign.
    door.PriceTag->OnTouch.Clear();
    door.PriceTag->OnTouch.Add(onShowUpgradePricePopup);
    door.Expandable->OnTouch.Clear();
    door.Expandable->OnTouch.Add(onShowExpandPopup);
    SignPopups::BindExpandTrigger(door.ExpandableTrigger, onShowExpandPopup, onHideExpandPopup);
}

void RoomObject::Release() {
    _occupyFill.Stop();
    _setup.roomDoor->Release();
    // Must precede `ResetDirty`, which empties `_trashes`.
    for (const auto& trash : _trashes) trash->Release();
    ResetDirty();
    _setup.trashes.clear();
    _setup.stayPositions.clear();
    _room = {};
}

void RoomObject::UpdateStateUI(ERoomState state, Room& room) {
    // Every state update ends a running fill, so `StartOccupyFill` has to follow this call, not
    // precede it.
    _occupyFill.Stop();
    _setup.roomDoor->ShowState(state);
    UpdateUserLevelUI(GlobalGameSettings::GetRoomUnlockConditionLevel(room.ID()), Facade_GameProgress::UserLevel(),
                      state);
    if (state == ERoomState::Clean) ResetDirty();
    if (state == ERoomState::Dirty) MakeRoomDirty(room);
}

void RoomObject::UpdatePriceUI(Money price) {
    SetText(_setup.roomDoor->Parts().TMP_RoomPrice, Format("$ {0:F2}", price));
}

void RoomObject::UpdateUserLevelUI(int unlockConditionLevel, int userLevel, ERoomState state) {
    // Reaching the level is enough: a user at level 5 unlocks a room that asks for 5.
    _setup.roomDoor->ShowUnlockable(userLevel >= unlockConditionLevel, state);
}

void RoomObject::StartOccupyFill(float duration) {
    const GuestRoomDoor::Setup& door = _setup.roomDoor->Parts();
    // The group hosts it, since the first room is switched off while the player is outside.
    _room->RoomGroup()->RestartCoroutine(
        _occupyFill, FillAmountOverTime(door.IMG_OccupyFill->GetObject(), door.TMP_OccupiedLeftSec, duration));
}

void RoomObject::MakeRoomDirty(Room& room) {
    if (room.ID() == RoomManager::ROOM_ROOT_NUMBER) AskTutorial(EFirstTutorialType::CleanGuestRoom);
    // Clears a mess that may still be there; otherwise its laid-out pieces would drop out of the
    // list without being destroyed.
    ResetDirty();
    SpawnTip(room);

    _cleanedCount = 0;
    _trashes = _setup.trashes;
    // With `maxTrashCnt` 3 and one piece of furniture, 2 pieces are asked for; with 3 pieces of
    // furniture, none.
    _removableTrashes = Row().SpawnTrashForRoom(room, _setup.maxTrashCnt - static_cast<int>(_trashes.size()));
    for (const auto& trash : _removableTrashes) {
        trash->Init();
        _trashes.push_back(trash);
    }
    // Indexes run over the furniture first, then the laid-out pieces. Reordering `_trashes` later
    // would make `OnTrashCleaned` act on the wrong piece.
    for (int i = 0; i < std::ssize(_trashes); ++i) _trashes[i]->SetDirty(room, i);
    if (_isPlayerInRoom) ShowCleaningProgress(true);
}

void RoomObject::ResetDirty() {
    for (const auto& trash : _trashes) trash->Reset();
    // Only the laid-out pieces are destroyed; the furniture stays in `_setup.trashes` for the next
    // mess.
    for (const auto& trash : _removableTrashes) ObjectUtil::SafeDestroy(trash);
    _trashes.clear();
    _removableTrashes.clear();
}

void RoomObject::SpawnTip(const Room& room) {
    // Against a chance of 0.3, a draw of 0.2 leaves a tip and a draw of 0.7 does not.
    if (Random::Game().Value() > TipProbability(room.Level())) return;
    Row().SpawnTipForRoom(room, room.Price().Times(GlobalGameSettings::RoomTipRate), GetObject());
}

void RoomObject::OnTrashCleaned(int roomID, int index) {
    if (_trashes.empty()) return;
    if (index < 0 || index >= std::ssize(_trashes)) {
        Log::Error(Format("쓰레기 인덱스가 이상합니다: 인덱스 - {0}, 총 쓰레기 수 - {1}", index, _trashes.size()));
        return;
    }
    InteractableRoomTrash& trash = *_trashes[index];
    trash.SetDeactive(true);
    // Hidden but kept in `_trashes`, so that the indexes of the other pieces stay valid.
    if (trash.Type() == ETrashType::Removable) trash.GetObject().SetActive(false);

    ++_cleanedCount;
    ShowCleaningProgress(true);
    // With `maxTrashCnt` 3, the first two pieces return here and the third completes the room.
    if (_cleanedCount < _setup.maxTrashCnt) return;

    Facade_GameProgress::SetRoomState(roomID, ERoomState::Clean);
    Row().SetCleanaingViewCompleted();
    AskTutorial(EFirstTutorialType::ExpandVendingMachine);
}

void RoomObject::SetCleaning(bool isPlayerInRoom, ERoomState state) {
    // Remembered so that `MakeRoomDirty` can show the progress at once when the room turns dirty
    // around the player.
    _isPlayerInRoom = isPlayerInRoom;
    ShowCleaningProgress(isPlayerInRoom && state == ERoomState::Dirty);
}

void RoomObject::ShowCleaningProgress(bool isShown) const {
    if (Main::Instance()) Row().SetCleaningView(isShown, _setup.maxTrashCnt, _cleanedCount);
}

void RoomObject::OnTriggerEnter(const TriggerContact& other) {
    if (_room && other.CompareTag("Player")) SetCleaning(true, _room->State());
}

void RoomObject::OnTriggerExit(const TriggerContact& other) {
    if (_room && other.CompareTag("Player")) SetCleaning(false, _room->State());
}

}
