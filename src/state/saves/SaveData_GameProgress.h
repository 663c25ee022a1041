/*
 * Holds the lasting progress in memory: maps by room id and by day, single numbers, and one book
 * each for restrooms and vending machines. The getters for rooms and days answer for a missing
 * entry with a default and store nothing, while their setters create the entry. The amenity
 * setters change only ids that the book already has. No setter reserves a save, so after a change
 * the caller has to use ReserveSave or one of its relatives from the base class.
 */
#pragma once

#include "state/saves/AmenityBook.h"
#include "state/saves/ERoomState.h"
#include "state/saves/IdMap.h"
#include "state/saves/SaveDataBase.h"

namespace Orvanstead {

/// Everything that lasts, except the currencies and the cans. It takes its file's values as they stand; game code
/// goes through `Facade_GameProgress`.
class SaveData_GameProgress final : public SaveDataBase {
public:
    static constexpr std::string_view FILE_NAME = "save_gameprogress";

    /// A new game.
    SaveData_GameProgress();

    void OnSave(SaveNode& node) const override;
    /// An occupied room comes back dirty: no stay survives a restart.
    void OnLoad(const SaveNode* node) override;
    /// Gathers every value for a copy elsewhere, of which there is none.
    void OnUpdateData() const;

    // A room without an entry reads as locked, at level 1 and at the default price.
    ERoomState GetRoomState(int roomID) const { return _roomStateDic.Get(roomID, ERoomState::Locked); }
    // An id not seen before is added at the end, and so also comes last in the file.
    void SetRoomState(int roomID, ERoomState state) { _roomStateDic.Set(roomID, state); }
    int GetRoomLevel(int roomID) const { return _roomLevelDic.Get(roomID, 1); }
    void SetRoomLevel(int roomID, int level) { _roomLevelDic.Set(roomID, level); }
    Money GetRoomPrice(int roomID) const { return _roomPriceDic.Get(roomID, DEFAULT_ROOM_PRICE); }
    void SetRoomPrice(int roomID, Money price) { _roomPriceDic.Set(roomID, price); }
    Money GetRoomMaxPrice(int roomID) const { return _roomMaxPriceDic.Get(roomID, DEFAULT_ROOM_PRICE); }
    // Stores what it is given, even a lower price than before. SetRoomPrice does not touch this
    // value, so whoever raises a price has to compare and update both.
    void SetRoomMaxPrice(int roomID, Money price) { _roomMaxPriceDic.Set(roomID, price); }
    int GetRoomAvailableCnt() const;
    const IdMap<ERoomState>& RoomStates() const { return _roomStateDic; }
    /// Drops every record of the rooms after that one.
    void ForgetRoomsAfter(int roomID);

    // A day without an entry reads as 0 customers. The setters for days replace the figure, so a
    // caller that wants to add to it reads it first.
    int GetDayCustomer(int day) const { return _dayCustomerDic.Get(day); }
    void SetDayCustomer(int day, int customerCnt) { _dayCustomerDic.Set(day, customerCnt); }
    Money GetDayIncome(int day) const { return _dayIncomeDic.Get(day); }
    void SetDayIncome(int day, Money price) { _dayIncomeDic.Set(day, price); }
    Money GetDaySpending(int day) const { return _daySpendingDic.Get(day); }
    void SetDaySpending(int day, Money price) { _daySpendingDic.Set(day, price); }

    std::shared_ptr<AmenityInfo> GetRestroomInfo(int id) const { return Restrooms.Get(id); }
    void SetRestroomInfo(int id, std::shared_ptr<AmenityInfo> info) { Restrooms.Replace(id, std::move(info)); }
    // The reference leads into the entry itself, so writing through it changes the stored cells
    // although the method is const. Do not hold on to it past a call that replaces the entry.
    std::vector<int>& GetRestroomCellAvailableCnts(int id) const { return Restrooms.Get(id)->CellAvailableCnts; }
    void SetRestroomCellAvailableCnts(int id, const std::vector<int>& cnts) {
        // The member pointer picks the field, so that one template in the book serves every
        // amenity setter here.
        Restrooms.Set(id, &AmenityInfo::CellAvailableCnts, cnts);
    }
    Money GetRestroomIncome(int id) const { return Restrooms.Get(id)->Income; }
    void SetRestroomIncome(int id, Money income) { Restrooms.Set(id, &AmenityInfo::Income, income); }
    Money GetRestroomPrice(int id) const { return Restrooms.Get(id)->Price; }
    void SetRestroomPrice(int id, Money price) { Restrooms.Set(id, &AmenityInfo::Price, price); }
    Money GetRestroomMaxPrice(int id) const { return Restrooms.Get(id)->MaxPrice; }
    void SetRestroomMaxPrice(int id, Money price) { Restrooms.Set(id, &AmenityInfo::MaxPrice, price); }

    // The same calls as for restrooms, on a separate book: restroom 1 and vending machine 1 are
    // different entries.
    std::shared_ptr<AmenityInfo> GetVendingMachineInfo(int id) const { return Machines.Get(id); }
    void SetVendingMachineInfo(int id, std::shared_ptr<AmenityInfo> info) { Machines.Replace(id, std::move(info)); }
    std::vector<int>& GetVendingMachineCellAvailableCnts(int id) const { return Machines.Get(id)->CellAvailableCnts; }
    void SetVendingMachineCellAvailableCnts(int id, const std::vector<int>& cnts) {
        Machines.Set(id, &AmenityInfo::CellAvailableCnts, cnts);
    }
    Money GetVendingMachineIncome(int id) const { return Machines.Get(id)->Income; }
    void SetVendingMachineIncome(int id, Money income) { Machines.Set(id, &AmenityInfo::Income, income); }
    Money GetVendingMachinePrice(int id) const { return Machines.Get(id)->Price; }
    void SetVendingMachinePrice(int id, Money price) { Machines.Set(id, &AmenityInfo::Price, price); }
    Money GetVendingMachineMaxPrice(int id) const { return Machines.Get(id)->MaxPrice; }
    void SetVendingMachineMaxPrice(int id, Money price) { Machines.Set(id, &AmenityInfo::MaxPrice, price); }

    // The initial values from here on are those of a new game, and stand until OnLoad gets a node.
    int Level = 1;
    int Exp = 0;
    // Kept apart from the room maps: a new game already has an entry for 102 while this is 101,
    // and neither SetRoomState nor ForgetRoomsAfter moves it.
    int MaxRoomID = 101;
    int GameDay = 1;
    int GameMinute = 360;
    int FirstTutorialState = 0;
    /// From the end of a day until the next start has granted the day's energy.
    bool IsNewDay = true;
    int HotelCleanlinessLevel = 1;
    int HotelTrashCnt = 0;
    int HotelCleanlinessExp = 0;
    int MaxRestroomID = 0;
    int MaxVendingMachineID = 0;
    AmenityBook Restrooms;
    AmenityBook Machines;

private:
    static constexpr Money DEFAULT_ROOM_PRICE = Money::Dollars(10);

    // The maps by room start with the same two ids, so the locked room 102 already has its level
    // and price.
    IdMap<ERoomState> _roomStateDic{{101, ERoomState::Clean}, {102, ERoomState::Locked}};
    IdMap<int> _roomLevelDic{{101, 1}, {102, 1}};
    IdMap<Money> _roomPriceDic{{101, DEFAULT_ROOM_PRICE}, {102, DEFAULT_ROOM_PRICE}};
    // Copies the map above and so must be declared after it, since members are initialized in the
    // order of their declaration.
    IdMap<Money> _roomMaxPriceDic = _roomPriceDic;
    // The maps by day start with day 1, to match the initial GameDay.
    IdMap<int> _dayCustomerDic{{1, 0}};
    IdMap<Money> _dayIncomeDic{{1, Money()}};
    IdMap<Money> _daySpendingDic{{1, Money()}};
};

}
