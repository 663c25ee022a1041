// The cheats that reach into the hotel. The console outlives the scene, so each may find none.

#include <algorithm>

#include "cheats/CheatLoader.h"
#include "hotel/amenities/InteractableVendingmachine.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "player/PlayerUnit.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/scene/Hotel.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

using Progress = Facade_GameProgress;
using Settings = GlobalGameSettings;

/// An id of the row, exactly one blank, and a number.
template <class Number>
std::optional<std::pair<int, Number>> ParseRoomAndValue(std::string_view input) {
    // Two blanks in a row are refused as well, as the second would count as another separator.
    if (std::ranges::count(input, ' ') != 1) return {};
    const std::size_t blank = input.find(' ');
    // An unreadable room number becomes 0 and then goes through the same range check as a typed
    // one.
    const int roomID = Parse<int>(input.substr(0, blank)).value_or(0);
    const auto value = Parse<Number>(input.substr(blank + 1));
    // Just the room is checked against a range here. Limits on the value are left to the caller,
    // as SetUpgradePrice does with its clamp.
    if (!value || roomID < Settings::FIRST_ROOM_ID || roomID > Progress::MaxRoomID()) return {};
    return std::pair(roomID, *value);
}

// Moves the rooms that are in state `from` to state `to`, and leaves rooms in other states alone,
// locked ones among them. Both ends of the range of ids are included.
void ChangeRoomStates(ERoomState from, ERoomState to) {
    for (int roomID = Settings::FIRST_ROOM_ID; roomID <= Progress::MaxRoomID(); ++roomID) {
        if (Progress::GetRoomState(roomID) == from) Progress::SetRoomState(roomID, to);
    }
}

// Gives the cells of the restroom one common count, 0 for the shortage and the full count for the
// refill.
void StockRestroom(int count) {
    Progress::SetRestroomCellAvailableCnts(Settings::RESTROOM_ID, Progress::Cells(AmenityInfo::CELL_CNT, count));
}

/// Either machine that the caption offers, bought or not.
void StockMachine(const std::string& vendingMachineID, int count) {
    const int id = Parse<int>(vendingMachineID).value_or(0);
    if (id != Settings::LOBBY_VENDING_MACHINE_ID && id != Settings::LOUNGE_VENDING_MACHINE_ID) return;
    Progress::SetVendingMachineItemCnt(id, Progress::Cells(AmenityInfo::CELL_CNT, count));
}

// Null when there is no Main, so callers test the result before they use it.
Ref<StorageRoomManager> Storage() { return Main::Instance() ? Main::Instance()->StorageRoomManager() : nullptr; }

// Takes the pick-up method as a member pointer, so that the three cans share one check for the
// storage room and the player. The can is picked up at the player's own position.
void PickUpCans(void (StorageRoomManager::*pickUp)(Vec3)) {
    // The inner parentheses are needed, because a call binds tighter than `.*`.
    if (Storage() && PlayerUnit::Current()) ((*Storage()).*pickUp)(PlayerUnit::Current()->GetObject().Position());
}

void ApplyPreset(void (Hotel::*apply)(int), const std::string& index) {
    const auto number = Parse<int>(index);
    // The number goes on as it was typed, counted from 1 as in the captions. Text that is not a
    // number changes nothing.
    if (Main::Instance() && number) ((*Main::Instance()->Hotel()).*apply)(*number);
}

}

void CheatLoader::CheatCleanAllRoom() { ChangeRoomStates(ERoomState::Dirty, ERoomState::Clean); }
void CheatLoader::CheatTrashOnAllRoom() { ChangeRoomStates(ERoomState::Clean, ERoomState::Dirty); }

void CheatLoader::CheatExpandRoom(const std::string& amount) {
    const int roomID = Parse<int>(amount).value_or(0);
    const Ref<Main> main = Main::Instance();
    // The comparison is strict, so the entry has to lie beyond the first room. The work runs as a
    // coroutine on Main, and this call does not wait for it to end.
    if (main && roomID > Settings::FIRST_ROOM_ID) main->StartCoroutine(main->RoomManager()->ExpandRoom(roomID, {}));
}

void CheatLoader::SetUpgradeLevel(const std::string& input) {
    const auto entry = ParseRoomAndValue<int>(input);
    const Ref<Main> main = Main::Instance();
    if (main && entry) main->StartCoroutine(main->RoomManager()->UpgradeRoomLevel(entry->first, entry->second, {}));
}

// Reads the entry, turns away rooms whose price must not change now, then fits the price to the
// room's level. The checks come before the write, so a refused entry leaves the saved price as it
// was.
void CheatLoader::SetUpgradePrice(const std::string& input) {
    const auto entry = ParseRoomAndValue<double>(input);
    if (!entry) return;
    const int roomID = entry->first;
    // Parsed as a real number, so a price may have a fraction before it becomes Money.
    const Money price = Money::FromReal(entry->second);
    // A room that is not bought yet has no price to change.
    if (Progress::GetRoomState(roomID) == ERoomState::Locked) return;
    // A guest who has already handed over cash could not cover a higher price.
    const Ref<Room> room = Main::Instance() ? Main::Instance()->RoomManager()->FindRoom(roomID) : nullptr;
    // With no scene or no such room in it, `room` is null and the price is still changed in the
    // saved progress.
    if (room && room->IsAsigning()) return;

    const int level = Progress::GetRoomLevel(roomID);
    // A price beyond the limits is moved to the nearer one rather than refused: if a level allowed
    // 50 to 80, an entry of 500 would set 80.
    Progress::SetRoomPrice(roomID,
                           std::clamp(price, Settings::GetRoomMinPrice(level), Settings::GetRoomMaxPrice(level)));
}

void CheatLoader::CheatMakeRestroomToiletPaperLess() { StockRestroom(0); }
void CheatLoader::CheatMakeRestroomToiletPaperFull() { StockRestroom(AmenityInfo::RESTROOM_CELL_AVAILABLE_CNT); }
void CheatLoader::CheatMakeVendingMachineLess(const std::string& vendingMachineID) {
    StockMachine(vendingMachineID, 0);
}

void CheatLoader::CheatMakeVendingMachineFull(const std::string& vendingMachineID) {
    StockMachine(vendingMachineID, AmenityInfo::VENDING_MACHINE_ITEM_MAX_CNT);
}

void CheatLoader::CheatUnlockVendingMachine(const std::string& vendingMachineID) {
    const int id = Parse<int>(vendingMachineID).value_or(0);
    const Ref<InteractableVendingmachine> machine = Storage() ? Storage()->FindVendingMachine(id) : nullptr;
    // Main needs no test of its own here: a machine is found through Storage(), which is null
    // without Main.
    if (machine) Main::Instance()->StartCoroutine(machine->ExpandVendingMachine(id, {}));
}

void CheatLoader::CheatPickUpToiletPaper() {
    if (Storage()) Storage()->PickupToiletPaper();
}

void CheatLoader::CheatPickUpCan1() { PickUpCans(&StorageRoomManager::PickupCan1); }
void CheatLoader::CheatPickUpCan2() { PickUpCans(&StorageRoomManager::PickupCan2); }
void CheatLoader::CheatPickUpCan3() { PickUpCans(&StorageRoomManager::PickupCan3); }

// The lobby and the surroundings differ just in the Hotel method that is handed over; ApplyPreset
// does the parsing and the check for a scene.
void CheatLoader::SetHotelLobbyPreset(const std::string& index) { ApplyPreset(&Hotel::ApplyLobbyVariation, index); }
void CheatLoader::SetHotelEnvPreset(const std::string& index) { ApplyPreset(&Hotel::ApplyEnvVariation, index); }

void CheatLoader::CheatPlayerTeleportLobby() {
    if (!Main::Instance()) return;
    Log::Info("Here 1");
    Main::Instance()->SetPlayerTeleportLobby();
}

void CheatLoader::CheatPlayerTeleportRoom(const std::string& input) {
    const auto roomID = Parse<int>(input);
    // The room's number is not compared with the range of rooms here, unlike in the upgrade
    // cheats; it goes to Main as typed.
    if (Main::Instance() && roomID) Main::Instance()->SetPlayerTeleportRoom(*roomID);
}

}
