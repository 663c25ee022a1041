/*
 * Stands between the progress record and its users: getters pass what they read through bounds,
 * and setters go through `Store`, which reserves a save and tells them whether an event is due.
 * The start takes the record from the save manager and runs `Correct` over its plain fields, while
 * a room's values are corrected when they are asked for. `Record()` passes through `Instance()`,
 * so any call that needs the record may be the one that starts the facade. Without a record the
 * getters give fixed defaults and the setters stay silent.
 */
#include "state/facades/Facade_GameProgress.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "state/facades/Plausible.h"
#include "state/saves/SaveDataManager.h"
#include "state/saves/SaveData_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"
#include "state/tutorial/EFirstTutorialType.h"

namespace Orvanstead {
namespace {

using Data = SaveData_GameProgress;
using Settings = GlobalGameSettings;

constexpr int MINUTES_PER_DAY = 24 * 60;

/// Every room that was bought has a stored state, so the row cannot be much longer than the list of them.
int HighestPlausibleRoomID(const Data& record) {
    // The length of the list plus some slack sets the limit: with 5 stored rooms it is
    // `FIRST_ROOM_ID` + 45, unless `LAST_ROOM_ID` comes sooner.
    constexpr int SLACK = 40;
    const int listed = Settings::FIRST_ROOM_ID + static_cast<int>(record.RoomStates().Entries().size()) + SLACK;
    return std::min(listed, Settings::LAST_ROOM_ID);
}

// A file may hold a number outside the enum. The check relies on `Clean` being the lowest state
// and `Locked` the highest.
bool IsKnown(ERoomState state) { return state >= ERoomState::Clean && state <= ERoomState::Locked; }

// A stored id within the limits is taken as it is. Otherwise the answer is rebuilt from the list:
// the highest id up to the limit whose state is known and not locked, or the first room when none
// qualifies. If ids start at 1, a stored 9000 with rooms 1, 2 and 4 open gives 4.
int PlausibleMaxRoomID(const Data& record) {
    int highest = Settings::FIRST_ROOM_ID;
    const int limit = HighestPlausibleRoomID(record);
    if (record.MaxRoomID >= highest && record.MaxRoomID <= limit) return record.MaxRoomID;

    for (const auto& [id, state] : record.RoomStates().Entries()) {
        if (id <= limit && IsKnown(state) && state != ERoomState::Locked) highest = std::max(highest, id);
    }
    return highest;
}

int PlausibleDay(int day) { return std::clamp(day, 1, Plausible::MAX_COUNT); }
// Both ends count: 1440 passes unchanged and 1500 becomes 1440.
int PlausibleMinute(int minute) { return std::clamp(minute, 0, MINUTES_PER_DAY); }
int PlausibleTrash(int count) { return std::clamp(count, 0, Settings::HOTEL_TRASH_MAX_CNT); }
int PlausibleRestroomID(int id) { return std::clamp(id, 0, Settings::RESTROOM_ID); }
int PlausibleMachineID(int id) { return std::clamp(id, 0, Settings::LOUNGE_VENDING_MACHINE_ID); }

// `Done` is the low end of the range, so a number below it reads as `Done`.
int PlausibleTutorialState(int state) {
    return std::clamp(state, static_cast<int>(EFirstTutorialType::Done),
                      static_cast<int>(EFirstTutorialType::ChargeRestroom_Fill));
}

/// A row cut short keeps the rooms up to the last that a hotel can have.
bool CutRow(Data& record) {
    // Starts from `MaxRoomID`, so that a highest id beyond the last room is noticed even when the
    // list itself is short.
    int last = record.MaxRoomID;
    for (const auto& [id, state] : record.RoomStates().Entries()) last = std::max(last, id);
    if (last <= Settings::LAST_ROOM_ID) return false;
    Log::Warning(Format(
        "The saved row of rooms goes on to room {0}, but a hotel ends at room {1}: the rooms after it are dropped.",
        last, Settings::LAST_ROOM_ID));
    record.ForgetRoomsAfter(Settings::LAST_ROOM_ID);
    return true;
}

/// What the getters correct is what the next save writes, so that a file edited by hand is mended for good.
bool Correct(Data& record) {
    // The cut comes first: `PlausibleMaxRoomID` sizes its limit by the number of listed rooms,
    // which the dropped ones would raise.
    bool isChanged = CutRow(record);
    const auto correct = [&isChanged](int& value, int plausible) {
        // `exchange` writes the new value and hands back the old one: a day of 0 becomes 1, and 0
        // != 1 marks the record as changed. `|=` evaluates its right side even when the flag is
        // already set, so no correction is skipped.
        isChanged |= std::exchange(value, plausible) != plausible;
    };
    correct(record.Level, Plausible::Level(record.Level));
    correct(record.Exp, Plausible::Count(record.Exp));
    correct(record.MaxRoomID, PlausibleMaxRoomID(record));
    correct(record.GameDay, PlausibleDay(record.GameDay));
    correct(record.GameMinute, PlausibleMinute(record.GameMinute));
    correct(record.FirstTutorialState, PlausibleTutorialState(record.FirstTutorialState));
    correct(record.HotelCleanlinessLevel, Plausible::Level(record.HotelCleanlinessLevel));
    correct(record.HotelTrashCnt, PlausibleTrash(record.HotelTrashCnt));
    correct(record.HotelCleanlinessExp, Plausible::Count(record.HotelCleanlinessExp));
    correct(record.MaxRestroomID, PlausibleRestroomID(record.MaxRestroomID));
    correct(record.MaxVendingMachineID, PlausibleMachineID(record.MaxVendingMachineID));
    return isChanged;
}

}

// The value comes back as stored; bounding it is up to the getter.
template <class T>
T Facade_GameProgress::Read(T Data::*field, T withoutRecord) {
    const auto record = Record();
    return record ? (*record).*field : withoutRecord;
}

// `T` is deduced from both the field and the value, so their types must match exactly. Setters
// that have an event raise it only when this returns true.
template <class T>
bool Facade_GameProgress::Store(T Data::*field, T value) {
    const auto record = Record();
    if (!record) return false;
    (*record).*field = value;
    record->ReserveSave(1);
    return true;
}

// For values kept per room or per day: `set` is the record's own setter, and `key` is the room id
// or the day.
template <class T>
bool Facade_GameProgress::Store(void (Data::*set)(int, T), int key, T value) {
    const auto record = Record();
    if (!record) return false;
    ((*record).*set)(key, value);
    record->ReserveSave(1);
    return true;
}

int Facade_GameProgress::UserLevel() { return Plausible::Level(Read(&Data::Level, 1)); }
int Facade_GameProgress::UserExp() { return Plausible::Count(Read(&Data::Exp, 0)); }
int Facade_GameProgress::GameDay() { return PlausibleDay(Read(&Data::GameDay, 1)); }
int Facade_GameProgress::GameMinute() { return PlausibleMinute(Read(&Data::GameMinute, 0)); }
bool Facade_GameProgress::IsNewDay() { return Read(&Data::IsNewDay, false); }
int Facade_GameProgress::HotelCleanlinessLevel() { return Plausible::Level(Read(&Data::HotelCleanlinessLevel, 1)); }
int Facade_GameProgress::HotelCleanlinessExp() { return Plausible::Count(Read(&Data::HotelCleanlinessExp, 0)); }
int Facade_GameProgress::HotelTrashCnt() { return PlausibleTrash(Read(&Data::HotelTrashCnt, 0)); }
int Facade_GameProgress::MaxRestroomID() { return PlausibleRestroomID(Read(&Data::MaxRestroomID, 0)); }
int Facade_GameProgress::MaxVendingMachineID() { return PlausibleMachineID(Read(&Data::MaxVendingMachineID, 0)); }
int Facade_GameProgress::FirstTutorialState() { return PlausibleTutorialState(Read(&Data::FirstTutorialState, 0)); }

// Takes the whole record and not just the field through `Read`, because a bad id is rebuilt from
// the list of rooms.
int Facade_GameProgress::MaxRoomID() {
    const auto record = Record();
    return record ? PlausibleMaxRoomID(*record) : Settings::FIRST_ROOM_ID;
}

// The event carries what the getter answers after the store, which need not be the argument.
void Facade_GameProgress::SetUserLevel(int level) {
    if (Store(&Data::Level, Plausible::Level(level))) OnLevelUp(UserLevel());
}

void Facade_GameProgress::SetUserExp(int exp) {
    if (Store(&Data::Exp, Plausible::Count(exp))) OnExpChanged(UserExp());
}

void Facade_GameProgress::AddUserExp(int exp) {
    if (Store(&Data::Exp, Plausible::Sum(UserExp(), exp))) OnExpChanged(exp);
}

void Facade_GameProgress::SetGameDay(int day) {
    if (Store(&Data::GameDay, PlausibleDay(day))) OnGameDayChanged(GameDay());
}

void Facade_GameProgress::SetGameMinute(int minute) {
    if (Store(&Data::GameMinute, PlausibleMinute(minute))) OnGameMinuteChanged(GameMinute());
}

void Facade_GameProgress::SetFirstTutorialState(int state) { Store(&Data::FirstTutorialState, state); }
void Facade_GameProgress::SetIsNewDay(bool isNewDay) { Store(&Data::IsNewDay, isNewDay); }

void Facade_GameProgress::SetHotelCleanlinessLevel(int level) {
    if (Store(&Data::HotelCleanlinessLevel, Plausible::Level(level)))
        OnHotelCleanlinessLevelChanged(HotelCleanlinessLevel());
}

void Facade_GameProgress::AddHotelCleanlinessExp(int exp) {
    // The total is never reduced by a level-up; it is compared with the threshold after the store.
    // With a total of 95, a threshold of 100 and 10 added, 105 is stored, the level event goes out
    // first and then the experience event with 10.
    if (!Store(&Data::HotelCleanlinessExp, Plausible::Sum(HotelCleanlinessExp(), exp))) return;
    if (HotelCleanlinessExp() >= Settings::CurrentHotelCleanlinessMaxExp())
        SetHotelCleanlinessLevel(HotelCleanlinessLevel() + 1);
    OnHotelCleanlinessExpChanged(exp);
}

void Facade_GameProgress::SetHotelTrashCnt(int count) {
    // Cut before the store, so that the event carries the very count that was stored.
    count = std::min(count, Settings::HOTEL_TRASH_MAX_CNT);
    if (Store(&Data::HotelTrashCnt, count)) OnHotelTrashCntChanged(count);
}

void Facade_GameProgress::SetMaxRoomID(int roomID) {
    // Compared with the corrected highest id; an absurd stored one would otherwise keep real ids
    // from ever counting as higher.
    if (roomID > MaxRoomID() && Store(&Data::MaxRoomID, roomID)) OnMaxRoomIDChanged(roomID);
}

void Facade_GameProgress::SetMaxRestroomID(int restroomID) {
    if (restroomID > MaxRestroomID() && Store(&Data::MaxRestroomID, restroomID)) OnChangeRestroomMaxID(restroomID);
}

void Facade_GameProgress::SetMaxVendingMachineID(int vendingMachineID) {
    if (vendingMachineID <= MaxVendingMachineID()) return;
    if (Store(&Data::MaxVendingMachineID, vendingMachineID)) OnChangeVendingMachineMaxID(vendingMachineID);
}

ERoomState Facade_GameProgress::GetRoomState(int roomID) {
    const auto record = Record();
    if (!record) return ERoomState::Clean;
    const ERoomState state = record->GetRoomState(roomID);
    // Without its first room a hotel could never earn what that costs.
    if (roomID == Settings::FIRST_ROOM_ID && state == ERoomState::Locked) return ERoomState::Clean;
    if (IsKnown(state)) return state;
    // An unknown state is settled by the highest room: if that is room 12, room 7 reads as dirty
    // and room 13 as locked.
    return roomID <= MaxRoomID() ? ERoomState::Dirty : ERoomState::Locked;
}

int Facade_GameProgress::GetRoomLevel(int roomID) {
    // A result of 0 therefore means that there is no record; with one, the level is at least 1.
    return Record() ? std::clamp(Record()->GetRoomLevel(roomID), 1, Settings::MAX_ROOM_LEVEL) : 0;
}

Money Facade_GameProgress::GetRoomPrice(int roomID) {
    const auto record = Record();
    if (!record) return {};
    // The range follows the room's level, so a price that was within it can need correcting once
    // the level changes.
    const auto [lowest, highest] = Settings::GetPriceRange(EUpgradeUnitType::Room, GetRoomLevel(roomID));
    const Money stored = record->GetRoomPrice(roomID);
    const Money price = std::clamp(stored, lowest, highest);
    // `Store` writes the correction without raising an event. With a range of 10 to 50, a stored
    // 80 becomes 50 in the record, and the next read finds nothing to mend.
    if (price != stored) Store(&Data::SetRoomPrice, roomID, price);
    return price;
}

Money Facade_GameProgress::GetRoomMaxPrice(int roomID) {
    const auto record = Record();
    if (!record) return {};
    const Money highest = Settings::GetPriceRange(EUpgradeUnitType::Room, GetRoomLevel(roomID)).highest;
    const Money stored = record->GetRoomMaxPrice(roomID);
    // Bounded below by zero and not by the lowest price of the range, so a highest price of zero
    // stays as it is.
    const Money price = std::clamp(stored, Money(), highest);
    if (price != stored) Store(&Data::SetRoomMaxPrice, roomID, price);
    return price;
}

int Facade_GameProgress::GetRoomAvailableCnt() { return Record() ? Record()->GetRoomAvailableCnt() : 0; }

void Facade_GameProgress::SetRoomState(int roomID, ERoomState roomState) {
    if (Store(&Data::SetRoomState, roomID, roomState)) OnChangeRoomState(roomID, GetRoomState(roomID));
}

void Facade_GameProgress::SetRoomLevel(int roomID, int level) {
    if (Store(&Data::SetRoomLevel, roomID, level)) OnChangeRoomLevel(roomID, GetRoomLevel(roomID));
}

void Facade_GameProgress::SetRoomPrice(int roomID, Money roomPrice) {
    if (!Store(&Data::SetRoomPrice, roomID, roomPrice)) return;
    // The direct call to the record needs no `Store`, as the save is already reserved. With a
    // highest price of 40 and a range that allows both, a price of 45 raises two events, the one
    // for the highest price first, and a price of 30 raises just the last.
    if (roomPrice > GetRoomMaxPrice(roomID)) {
        Record()->SetRoomMaxPrice(roomID, roomPrice);
        OnChangeRoomMaxPrice(roomID, GetRoomMaxPrice(roomID));
    }
    OnChangeRoomPrice(roomID, GetRoomPrice(roomID));
}

int Facade_GameProgress::GetDayCustomer(int day) {
    return Record() ? Plausible::Count(Record()->GetDayCustomer(day)) : 0;
}

Money Facade_GameProgress::GetDayIncome(int day) {
    return Record() ? Plausible::Amount(Record()->GetDayIncome(day)) : Money();
}

Money Facade_GameProgress::GetDaySpending(int day) {
    return Record() ? Plausible::Amount(Record()->GetDaySpending(day)) : Money();
}

// Listeners get the number as it was passed; the getter bounds it on reading.
void Facade_GameProgress::SetDayCustomer(int day, int cnt) {
    if (Store(&Data::SetDayCustomer, day, cnt)) OnChangeDayCustomer(day, cnt);
}

void Facade_GameProgress::SetDayIncome(int day, Money price) {
    if (Store(&Data::SetDayIncome, day, price)) OnChangeDayIncome(day, price);
}

void Facade_GameProgress::SetDaySpending(int day, Money price) {
    if (Store(&Data::SetDaySpending, day, price)) OnChangeDaySpending(day, price);
}

void Facade_GameProgress::AddDayIncome(int day, Money price) { SetDayIncome(day, GetDayIncome(day) + price); }
// Spending is added with its sign: a day at -30 with another -20 comes to -50.
void Facade_GameProgress::AddDaySpending(int day, Money price) { SetDaySpending(day, GetDaySpending(day) + price); }

// Works on `_saveData` itself throughout. `Record()` would go through `Instance()`, which calls
// `OnInit` again until it has returned true, and so would never end. After a false result the next
// access tries again.
bool Facade_GameProgress::OnInit() {
    _saveData = SaveDataManager::GetData<Data>();
    if (!_saveData) return false;
    // An amenity that the file lacks would forget every sale and every refill.
    _saveData->Restrooms.AddMissing();
    _saveData->Machines.AddMissing();
    if (Correct(*_saveData)) _saveData->ReserveSave(1);
    return true;
}

void Facade_GameProgress::OnRelease() {
    _saveData = {};
    // The events are static and outlive the instance, so each is emptied by hand. A new event has
    // to join this list, or its listeners carry over to the next facade.
    const auto clear = [](auto&... events) { (events.Clear(), ...); };
    clear(OnLevelUp, OnExpChanged, OnMaxRoomIDChanged, OnGameDayChanged, OnGameMinuteChanged,
          OnHotelCleanlinessExpChanged, OnHotelCleanlinessLevelChanged, OnHotelTrashCntChanged, OnChangeRestroomMaxID,
          OnChangeVendingMachineMaxID, OnChangeRoomState, OnChangeRoomLevel, OnChangeRoomPrice, OnChangeRoomMaxPrice,
          OnChangeDayCustomer, OnChangeDayIncome, OnChangeDaySpending, OnChangeRestroomPrice, OnChangeRestroomMaxPrice,
          OnChangeRestroomIncome, OnChangeRestroomCellAvailableCnts, OnChangeVendingMachinePrice,
          OnChangeVendingMachineMaxPrice, OnChangeVendingMachineIncome, OnChangeVendingMachineCellAvailableCnts,
          OnChangeVendingMachineInfo);
}

}
