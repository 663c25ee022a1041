/*
 * Runs the operations of restrooms and vending machines through one struct. Its constants
 * `RESTROOMS` and `MACHINES` differ in the book they point to and the events they raise, and the
 * public methods forward to one of them. Reads pass through `Info`, which mends the stored entry
 * before handing it out. Writes pass through `Set` or `SetInfo`, which store, reserve a save and
 * report whether there was a record; an event follows only if there was.
 */
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Plausible.h"
#include "state/saves/SaveData_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

struct Facade_GameProgress::Amenities {
    // A pointer to a member and not to a book: the record can be released and fetched anew while
    // the constants live on, so `Book()` looks the book up on each call.
    AmenityBook SaveData_GameProgress::*book;
    Event<int, Money>& onPrice;
    Event<int, Money>& onMaxPrice;
    Event<int, Money>& onIncome;
    Event<int, const Cells&>& onCells;

    /// Null without a record. Callers work on the stored entry itself, so it is mended in place.
    std::shared_ptr<AmenityInfo> Info(int id) const {
        if (!Record()) return {};
        const auto info = Book().Get(id);
        const int capacity = AmenityInfo::CellCapacity(Book().UnitType());
        // Missing cells are added full and surplus ones cut. With three cells and a capacity of 5,
        // a stored {2, 9} becomes {2, 9, 5} here and {2, 5, 5} after the clamp.
        info->CellAvailableCnts.resize(AmenityInfo::CELL_CNT, capacity);
        for (int& count : info->CellAvailableCnts) count = std::clamp(count, 0, capacity);
        // No save is reserved for these corrections; they stay in the entry until something else
        // asks for one.
        const auto [lowest, highest] = GlobalGameSettings::GetPriceRange(Book().UnitType());
        info->Price = std::clamp(info->Price, lowest, highest);
        info->MaxPrice = std::clamp(info->MaxPrice, Money(), highest);
        info->Income = Plausible::Amount(info->Income);
        return info;
    }

    Money Get(int id, Money AmenityInfo::*field, Money withoutRecord = {}) const {
        const auto info = Info(id);
        return info ? (*info).*field : withoutRecord;
    }

    Cells& GetCells(int id) const {
        // One vector serves both kinds of amenity when there is no record. It is emptied each
        // time, since callers get it as a writable reference and may have filled it.
        static Cells none;
        none.clear();
        const auto info = Info(id);
        return info ? info->CellAvailableCnts : none;
    }

    bool SetInfo(int id, const std::shared_ptr<AmenityInfo>& info) const {
        if (!Record()) return false;
        // The entry is stored as it was passed; `Info` bounds its numbers at the next read.
        Book().Replace(id, info);
        Record()->ReserveSave(1);
        return true;
    }

    void SetCells(int id, const Cells& cells) const {
        if (Set(id, &AmenityInfo::CellAvailableCnts, cells)) onCells(id, cells);
    }

    void SetIncome(int id, Money income) const {
        if (Set(id, &AmenityInfo::Income, income)) onIncome(id, income);
    }

    void AddIncome(int id, Money income) const {
        const auto field = &AmenityInfo::Income;
        // Adds to the corrected amount and announces the new total: 30 with 12 added goes out as
        // 42.
        if (Set(id, field, Get(id, field) + income)) onIncome(id, Get(id, field));
    }

    void SetPrice(int id, Money price) const {
        // The highest price goes first, so that a listener to the price already finds it raised.
        // With a highest price of 8, setting 10 raises both events and setting 6 just the second.
        if (price > Get(id, &AmenityInfo::MaxPrice) && Set(id, &AmenityInfo::MaxPrice, price)) onMaxPrice(id, price);
        if (Set(id, &AmenityInfo::Price, price)) onPrice(id, price);
    }

    template <class T>
    bool Set(int id, T AmenityInfo::*field, const T& value) const {
        if (!Record()) return false;
        Book().Set(id, field, value);
        Record()->ReserveSave(1);
        return true;
    }

    // Dereferences the record unchecked, so callers test `Record()` first.
    AmenityBook& Book() const { return (*Record()).*book; }
};

// The events are matched to the members of `Amenities` by position. Two `Money` events in the
// wrong order would still compile and reach the wrong listeners.
const Facade_GameProgress::Amenities Facade_GameProgress::RESTROOMS{
    &SaveData_GameProgress::Restrooms, OnChangeRestroomPrice, OnChangeRestroomMaxPrice, OnChangeRestroomIncome,
    OnChangeRestroomCellAvailableCnts};

const Facade_GameProgress::Amenities Facade_GameProgress::MACHINES{
    &SaveData_GameProgress::Machines, OnChangeVendingMachinePrice, OnChangeVendingMachineMaxPrice,
    OnChangeVendingMachineIncome, OnChangeVendingMachineCellAvailableCnts};

void Facade_GameProgress::SetRestroomInfo(int id, const std::shared_ptr<AmenityInfo>& restroomInfo) {
    RESTROOMS.SetInfo(id, restroomInfo);
}

std::shared_ptr<AmenityInfo> Facade_GameProgress::GetRestroomInfo(int id) { return RESTROOMS.Info(id); }

Facade_GameProgress::Cells& Facade_GameProgress::GetRestroomCellAvailableCnts(int id) { return RESTROOMS.GetCells(id); }

void Facade_GameProgress::SetRestroomCellAvailableCnts(int id, const Cells& availableCnts) {
    RESTROOMS.SetCells(id, availableCnts);
}

void Facade_GameProgress::SetRestroomIncome(int id, Money income) { RESTROOMS.SetIncome(id, income); }

void Facade_GameProgress::AddRestroomIncome(int id, Money income) { RESTROOMS.AddIncome(id, income); }

Money Facade_GameProgress::GetRestroomPrice(int id) {
    // Without a record the price falls back on the default one, while the highest price falls back
    // on zero.
    return RESTROOMS.Get(id, &AmenityInfo::Price, AmenityBook::DEFAULT_PRICE);
}

void Facade_GameProgress::SetRestroomPrice(int id, Money price) { RESTROOMS.SetPrice(id, price); }

Money Facade_GameProgress::GetRestroomMaxPrice(int id) { return RESTROOMS.Get(id, &AmenityInfo::MaxPrice); }

void Facade_GameProgress::SetVendingMachineInfo(int id, const std::shared_ptr<AmenityInfo>& info) {
    // `SetInfo` raises no event of its own, so the one for a replaced machine is raised here.
    if (MACHINES.SetInfo(id, info)) OnChangeVendingMachineInfo(id, info);
}

std::shared_ptr<AmenityInfo> Facade_GameProgress::GetVendingMachineInfo(int id) { return MACHINES.Info(id); }

Facade_GameProgress::Cells& Facade_GameProgress::GetVendingMachineCellAvailableCnts(int id) {
    return MACHINES.GetCells(id);
}

void Facade_GameProgress::SetVendingMachineCellAvailableCnts(int id, const Cells& availableCnts) {
    MACHINES.SetCells(id, availableCnts);
}

void Facade_GameProgress::SetVendingMachineIncome(int id, Money income) { MACHINES.SetIncome(id, income); }

void Facade_GameProgress::AddVendingMachineIncome(int id, Money income) { MACHINES.AddIncome(id, income); }

Money Facade_GameProgress::GetVendingMachinePrice(int id) {
    return MACHINES.Get(id, &AmenityInfo::Price, AmenityBook::DEFAULT_PRICE);
}

void Facade_GameProgress::SetVendingMachinePrice(int id, Money price) { MACHINES.SetPrice(id, price); }

Money Facade_GameProgress::GetVendingMachineMaxPrice(int id) { return MACHINES.Get(id, &AmenityInfo::MaxPrice); }

Money Facade_GameProgress::GetVendingMachineIncome(int id) { return MACHINES.Get(id, &AmenityInfo::Income); }

Facade_GameProgress::Cells& Facade_GameProgress::SetVendingMachineItemCnt(int id) { return MACHINES.GetCells(id); }

// Has the same effect as `SetVendingMachineCellAvailableCnts`, event included.
void Facade_GameProgress::SetVendingMachineItemCnt(int id, const Cells& availableCnts) {
    MACHINES.SetCells(id, availableCnts);
}

}
