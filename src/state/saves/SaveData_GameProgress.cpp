/*
 * Writes the game's progress into a save node and reads it back. Single values go in directly,
 * maps by room or day become nested objects through SaveMap and LoadMap, and the two amenity books
 * save and load themselves. OnLoad replaces every single value, by a default if its key is
 * missing, but keeps a map or book whose key the file lacks. The rest of the code works on the
 * room maps alone, dropping rooms or counting the unlocked ones.
 */
#include "state/saves/SaveData_GameProgress.h"

#include <algorithm>

#include "platform/core/Format.h"

namespace Orvanstead {
namespace {

// These strings are the format of the file. If one is renamed, OnLoad no longer finds that value
// in existing saves and uses its default or keeps what it had.
constexpr std::string_view KEY_LEVEL = "level";
constexpr std::string_view KEY_EXP = "exp";
constexpr std::string_view KEY_ROOM_MAX = "room_max";
constexpr std::string_view KEY_ROOM_PRICE = "room_price";
constexpr std::string_view KEY_ROOM_MAXPRICE = "room_maxprice";
constexpr std::string_view KEY_ROOM_LEVEL = "room_level";
constexpr std::string_view KEY_ROOM_STATE = "room_state";
constexpr std::string_view KEY_GAME_DAY = "game_day";
constexpr std::string_view KEY_GAME_MINUTE = "game_minute";
constexpr std::string_view KEY_FIRST_TUTORIAL = "first_tutorial";
constexpr std::string_view KEY_DAY_CUSTOMER = "day_customer";
constexpr std::string_view KEY_DAY_INCOME = "day_income";
constexpr std::string_view KEY_DAY_SPENDING = "day_spending";
constexpr std::string_view KEY_NEW_DAY = "new_day";
constexpr std::string_view KEY_HOTEL_CLEANLINESS_LEVEL = "hotel_cleanliness_level";
constexpr std::string_view KEY_HOTEL_TRASH_CNT = "hotel_trash_cnt";
constexpr std::string_view KEY_HOTEL_CLEANLINESS_EXP = "hotel_cleanliness_exp";
constexpr std::string_view KEY_MAX_RESTROOM_ID = "max_restroom_id";
constexpr std::string_view KEY_RESTROOM_INFO = "restroom_info";
constexpr std::string_view KEY_RESTROOM_ID = "restroom_id";
constexpr std::string_view KEY_RESTROOM_CELLS = "restroom_cells";
constexpr std::string_view KEY_RESTROOM_INCOME = "restroom_income";
constexpr std::string_view KEY_RESTROOM_PRICE = "restroom_price";
constexpr std::string_view KEY_RESTROOM_MAXPRICE = "restroom_maxprice";
constexpr std::string_view KEY_MAX_VENDING_MACHINE_ID = "max_vending_machine_id";
constexpr std::string_view KEY_VENDING_MACHINE_INFO = "vending_machine_info";
constexpr std::string_view KEY_VENDING_MACHINE_ID = "vending_machine_id";
constexpr std::string_view KEY_VENDING_MACHINE_CELLS = "vending_machine_cells";
constexpr std::string_view KEY_VENDING_MACHINE_INCOME = "vending_machine_income";
constexpr std::string_view KEY_VENDING_MACHINE_PRICE = "vending_machine_price";
constexpr std::string_view KEY_VENDING_MACHINE_MAXPRICE = "vending_machine_maxprice";

// The book keeps a copy of this, whose views point at string literals and so stay valid for as
// long as the program runs.
constexpr AmenityBook::Kind RESTROOMS{
    .unitType = EUpgradeUnitType::Restroom,
    .newGameCount = 1,
    .unknownIdError = "Restroom ID {0} not found in _restroomInfoDic.",
    .idKey = KEY_RESTROOM_ID,
    .priceKey = KEY_RESTROOM_PRICE,
    .maxPriceKey = KEY_RESTROOM_MAXPRICE,
    .incomeKey = KEY_RESTROOM_INCOME,
    .cellsKey = KEY_RESTROOM_CELLS,
};

// Both kinds run through the same AmenityBook code and differ only in these values, so the keys
// must not be mixed up between them.
constexpr AmenityBook::Kind VENDING_MACHINES{
    .unitType = EUpgradeUnitType::VendingMachine_Can,
    .newGameCount = 2,
    .unknownIdError = "Vending Machine ID {0} not found in _vendingMachineInfoDic.",
    .idKey = KEY_VENDING_MACHINE_ID,
    .priceKey = KEY_VENDING_MACHINE_PRICE,
    .maxPriceKey = KEY_VENDING_MACHINE_MAXPRICE,
    .incomeKey = KEY_VENDING_MACHINE_INCOME,
    .cellsKey = KEY_VENDING_MACHINE_CELLS,
};

/// A room's state is stored as its number.
template <class T>
using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;

// Each entry becomes a member with the id as text for its key, in the order of the map. The room
// states of a new game, 101 clean and 102 locked, come out as "101": 0 and "102": 3.
template <class T>
SaveNode SaveMap(const IdMap<T>& map) {
    SaveNode node;
    for (const auto& [id, value] : map.Entries()) node.Add(ToText(id), static_cast<Stored<T>>(value));
    return node;
}

/// Keeps the map as it is unless `node` is an object.
template <class T>
void LoadMap(const SaveNode* node, IdMap<T>& map) {
    if (!node || !node->IsObject()) return;
    // Emptied first, so that entries the file does not have are gone afterwards: a file with room
    // 101 alone drops the new game's entry for 102, and an empty object leaves an empty map.
    map = {};
    for (const auto& [key, value] : node->Entries()) {
        // A key that does not parse as a number is skipped. If two keys give the same id, the
        // later value wins but the entry keeps its first place.
        if (const auto id = Parse<int>(key)) map.Set(*id, static_cast<T>(value.template As<Stored<T>>()));
    }
}

}

SaveData_GameProgress::SaveData_GameProgress()
    : SaveDataBase(FILE_NAME), Restrooms(RESTROOMS), Machines(VENDING_MACHINES) {}

// Adds exactly the keys that OnLoad reads, so a new lasting value needs a line in both methods.
void SaveData_GameProgress::OnSave(SaveNode& node) const {
    node.Add(KEY_LEVEL, Level);
    node.Add(KEY_EXP, Exp);
    node.Add(KEY_ROOM_MAX, MaxRoomID);
    node.Add(KEY_ROOM_PRICE, SaveMap(_roomPriceDic));
    node.Add(KEY_ROOM_MAXPRICE, SaveMap(_roomMaxPriceDic));
    node.Add(KEY_ROOM_LEVEL, SaveMap(_roomLevelDic));
    node.Add(KEY_ROOM_STATE, SaveMap(_roomStateDic));
    node.Add(KEY_GAME_DAY, GameDay);
    node.Add(KEY_GAME_MINUTE, GameMinute);
    node.Add(KEY_FIRST_TUTORIAL, FirstTutorialState);
    node.Add(KEY_NEW_DAY, IsNewDay);
    node.Add(KEY_HOTEL_CLEANLINESS_LEVEL, HotelCleanlinessLevel);
    node.Add(KEY_HOTEL_TRASH_CNT, HotelTrashCnt);
    node.Add(KEY_HOTEL_CLEANLINESS_EXP, HotelCleanlinessExp);
    node.Add(KEY_DAY_CUSTOMER, SaveMap(_dayCustomerDic));
    node.Add(KEY_DAY_INCOME, SaveMap(_dayIncomeDic));
    node.Add(KEY_DAY_SPENDING, SaveMap(_daySpendingDic));
    node.Add(KEY_MAX_RESTROOM_ID, MaxRestroomID);
    node.Add(KEY_RESTROOM_INFO, Restrooms.Save());
    node.Add(KEY_MAX_VENDING_MACHINE_ID, MaxVendingMachineID);
    node.Add(KEY_VENDING_MACHINE_INFO, Machines.Save());
}

void SaveData_GameProgress::OnLoad(const SaveNode* node) {
    // In a new game the values set at construction stand.
    if (!node) return;
    // The defaults below apply to a file without the key, and are not all those of a new game: a
    // missing room_max gives 0 where a new game has 101, and a missing game_minute gives 0 instead
    // of 360.
    Level = node->Get(KEY_LEVEL, 1);
    Exp = node->Get(KEY_EXP, 0);
    MaxRoomID = node->Get(KEY_ROOM_MAX, 0);
    GameDay = node->Get(KEY_GAME_DAY, 1);
    GameMinute = node->Get(KEY_GAME_MINUTE, 0);
    FirstTutorialState = node->Get(KEY_FIRST_TUTORIAL, 0);
    IsNewDay = node->Get(KEY_NEW_DAY, false);
    HotelCleanlinessLevel = node->Get(KEY_HOTEL_CLEANLINESS_LEVEL, 1);
    HotelTrashCnt = node->Get(KEY_HOTEL_TRASH_CNT, 0);
    HotelCleanlinessExp = node->Get(KEY_HOTEL_CLEANLINESS_EXP, 0);
    MaxRestroomID = node->Get(KEY_MAX_RESTROOM_ID, 0);
    MaxVendingMachineID = node->Get(KEY_MAX_VENDING_MACHINE_ID, 0);

    LoadMap(node->Find(KEY_ROOM_PRICE), _roomPriceDic);
    LoadMap(node->Find(KEY_ROOM_MAXPRICE), _roomMaxPriceDic);
    LoadMap(node->Find(KEY_ROOM_STATE), _roomStateDic);
    LoadMap(node->Find(KEY_ROOM_LEVEL), _roomLevelDic);
    LoadMap(node->Find(KEY_DAY_CUSTOMER), _dayCustomerDic);
    LoadMap(node->Find(KEY_DAY_INCOME), _dayIncomeDic);
    LoadMap(node->Find(KEY_DAY_SPENDING), _daySpendingDic);
    // Has to follow the loading of the states. Set finds each id already present and only
    // overwrites its value, so the list being walked neither grows nor moves.
    for (const auto& [id, state] : _roomStateDic.Entries()) {
        if (state == ERoomState::Occupied) _roomStateDic.Set(id, ERoomState::Dirty);
    }

    if (const SaveNode* const restrooms = node->Find(KEY_RESTROOM_INFO)) Restrooms.Load(*restrooms);
    if (const SaveNode* const machines = node->Find(KEY_VENDING_MACHINE_INFO)) Machines.Load(*machines);
}

void SaveData_GameProgress::OnUpdateData() const {
    SaveNode table;
    OnSave(table);
}

// The given room itself stays: with 102, rooms 101 and 102 are kept and 103 upwards vanish from
// all four room maps. A further map by room id would have to be erased here too, or its entries
// would outlive the room. MaxRoomID is left for the caller to set.
void SaveData_GameProgress::ForgetRoomsAfter(int roomID) {
    const auto isAfter = [roomID](int id) { return id > roomID; };
    _roomStateDic.EraseIf(isAfter);
    _roomLevelDic.EraseIf(isAfter);
    _roomPriceDic.EraseIf(isAfter);
    _roomMaxPriceDic.EraseIf(isAfter);
}

// Clean, dirty and occupied rooms all count. A room without an entry does not, which agrees with
// GetRoomState reading it as locked. In a new game the result is 1, for room 101.
int SaveData_GameProgress::GetRoomAvailableCnt() const {
    const auto& rooms = _roomStateDic.Entries();
    const auto isUnlocked = [](const auto& room) { return room.second != ERoomState::Locked; };
    return static_cast<int>(std::count_if(rooms.begin(), rooms.end(), isUnlocked));
}

}
