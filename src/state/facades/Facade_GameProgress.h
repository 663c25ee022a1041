#pragma once

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "state/ManagerBase.h"
#include "state/saves/AmenityInfo.h"
#include "state/saves/ERoomState.h"

namespace Orvanstead {

class SaveData_GameProgress;

/// The only way to the game's progress. A setter stores the value, reserves a save for the next frame and then raises
/// its event; before the record is loaded it does nothing.
///
/// The record holds whatever its file said. The getters answer with the nearest value that makes sense, so their
/// callers may count, loop and index with it.
class Facade_GameProgress final : public ManagerBase<Facade_GameProgress> {
public:
    using Cells = std::vector<int>;

    static inline Event<int> OnLevelUp;
    /// Carries the amount added from `AddUserExp`, and the new total from `SetUserExp`.
    static inline Event<int> OnExpChanged;
    static inline Event<int> OnMaxRoomIDChanged;
    static inline Event<int> OnGameDayChanged;
    static inline Event<int> OnGameMinuteChanged;
    /// Carries the amount added.
    static inline Event<int> OnHotelCleanlinessExpChanged;
    static inline Event<int> OnHotelCleanlinessLevelChanged;
    static inline Event<int> OnHotelTrashCntChanged;
    static inline Event<int> OnChangeRestroomMaxID;
    static inline Event<int> OnChangeVendingMachineMaxID;

    // These carry the id of the room or amenity, or the day, and then the new value.

    static inline Event<int, ERoomState> OnChangeRoomState;
    static inline Event<int, int> OnChangeRoomLevel;
    static inline Event<int, Money> OnChangeRoomPrice;
    static inline Event<int, Money> OnChangeRoomMaxPrice;
    static inline Event<int, int> OnChangeDayCustomer;
    static inline Event<int, Money> OnChangeDayIncome;
    static inline Event<int, Money> OnChangeDaySpending;
    static inline Event<int, Money> OnChangeRestroomPrice;
    static inline Event<int, Money> OnChangeRestroomMaxPrice;
    static inline Event<int, Money> OnChangeRestroomIncome;
    static inline Event<int, const Cells&> OnChangeRestroomCellAvailableCnts;
    static inline Event<int, Money> OnChangeVendingMachinePrice;
    static inline Event<int, Money> OnChangeVendingMachineMaxPrice;
    static inline Event<int, Money> OnChangeVendingMachineIncome;
    static inline Event<int, const Cells&> OnChangeVendingMachineCellAvailableCnts;
    static inline Event<int, const std::shared_ptr<AmenityInfo>&> OnChangeVendingMachineInfo;

    static int UserLevel();
    static void SetUserLevel(int level);
    /// The total since the first day; a level-up takes nothing from it.
    static int UserExp();
    static void SetUserExp(int exp);
    static void AddUserExp(int exp);
    static int GameDay();
    static void SetGameDay(int day);
    static int GameMinute();
    static void SetGameMinute(int minute);
    /// An `EFirstTutorialType`.
    static int FirstTutorialState();
    static void SetFirstTutorialState(int state);
    static bool IsNewDay();
    static void SetIsNewDay(bool isNewDay);

    static int HotelCleanlinessLevel();
    static void SetHotelCleanlinessLevel(int level);
    static int HotelCleanlinessExp();
    /// Raises the level by one at most.
    static void AddHotelCleanlinessExp(int exp);
    static int HotelTrashCnt();
    static void SetHotelTrashCnt(int count);

    // The three highest ids only ever rise: a value that is not higher is ignored.

    static int MaxRoomID();
    static void SetMaxRoomID(int roomID);
    static int MaxRestroomID();
    static void SetMaxRestroomID(int restroomID);
    static int MaxVendingMachineID();
    static void SetMaxVendingMachineID(int vendingMachineID);

    static ERoomState GetRoomState(int roomID);
    static void SetRoomState(int roomID, ERoomState roomState);
    static int GetRoomLevel(int roomID);
    static void SetRoomLevel(int roomID, int level);
    static Money GetRoomPrice(int roomID);
    /// Also raises the highest price, when it is passed.
    static void SetRoomPrice(int roomID, Money roomPrice);
    static Money GetRoomMaxPrice(int roomID);
    /// The rooms that are not locked.
    static int GetRoomAvailableCnt();

    // An amenity and its three cells are the stored ones themselves: call the setter after changing them in place.

    static std::shared_ptr<AmenityInfo> GetRestroomInfo(int restroomID);
    static void SetRestroomInfo(int restroomID, const std::shared_ptr<AmenityInfo>& restroomInfo);
    static Cells& GetRestroomCellAvailableCnts(int restroomID);
    static void SetRestroomCellAvailableCnts(int restroomID, const Cells& availableCnts);
    static void SetRestroomIncome(int restroomID, Money income);
    static void AddRestroomIncome(int restroomID, Money income);
    static Money GetRestroomPrice(int restroomID);
    static void SetRestroomPrice(int restroomID, Money price);
    static Money GetRestroomMaxPrice(int restroomID);

    static std::shared_ptr<AmenityInfo> GetVendingMachineInfo(int vendingMachineID);
    static void SetVendingMachineInfo(int vendingMachineID, const std::shared_ptr<AmenityInfo>& info);
    static Cells& GetVendingMachineCellAvailableCnts(int vendingMachineID);
    static void SetVendingMachineCellAvailableCnts(int vendingMachineID, const Cells& availableCnts);
    /// Only reads, despite its name.
    static Cells& SetVendingMachineItemCnt(int vendingMachineID);
    static void SetVendingMachineItemCnt(int vendingMachineID, const Cells& availableCnts);
    static Money GetVendingMachineIncome(int vendingMachineID);
    static void SetVendingMachineIncome(int vendingMachineID, Money income);
    static void AddVendingMachineIncome(int vendingMachineID, Money income);
    static Money GetVendingMachinePrice(int vendingMachineID);
    static void SetVendingMachinePrice(int vendingMachineID, Money price);
    static Money GetVendingMachineMaxPrice(int vendingMachineID);

    static int GetDayCustomer(int day);
    static void SetDayCustomer(int day, int cnt);
    static Money GetDayIncome(int day);
    static void SetDayIncome(int day, Money price);
    static void AddDayIncome(int day, Money price);
    /// A negative sum.
    static Money GetDaySpending(int day);
    static void SetDaySpending(int day, Money price);
    static void AddDaySpending(int day, Money price);

private:
    /// The one body of the restroom's and the vending machines' operations.
    struct Amenities;

    static const Amenities RESTROOMS;
    static const Amenities MACHINES;

    static Ref<SaveData_GameProgress> Record() { return Instance()._saveData; }

    template <class T>
    static T Read(T SaveData_GameProgress::*field, T withoutRecord);
    /// Stores a value and reserves the save. False without a record.
    template <class T>
    static bool Store(T SaveData_GameProgress::*field, T value);
    template <class T>
    static bool Store(void (SaveData_GameProgress::*set)(int, T), int key, T value);

    bool OnInit() override;
    void OnRelease() override;

    Ref<SaveData_GameProgress> _saveData;
};

}
