#pragma once

#include <memory>
#include <vector>

#include "hotel/amenities/Amenity.h"

namespace Orvanstead {

struct AmenityInfo;
class RestroomCell;
class RestroomGuest;

/// The paid restroom. It does nothing before `Init` and after `Release`.
class RestroomObject : public BehaviourBase, public Amenity {
public:
    struct Setup {
        /// Three.
        std::vector<Ref<RestroomCell>> cells;
        /// Four points on the navigation mesh, the first in line first.
        std::vector<Ref<Object>> guestLines;
        /// Shown until the restroom is bought; it should keep the player from the cells.
        Ref<Object> locked;
        /// Shown while a cell has no paper, with their number on the label.
        Ref<Object> noPaper;
        Ref<Label> noPaperCnt;
        Signs signs;
    };

    explicit RestroomObject(Setup setup);

    void Init(std::shared_ptr<AmenityInfo> info);
    void Release();
    Routine ExpandRestroom(int targetRestroomID, Action<> complete = {});

    int GuestLineCount() const { return static_cast<int>(_setup.guestLines.size()); }
    /// Both are false for an index out of range.
    Ref<Object> GetGuestLinePos(int index) const;
    Ref<RestroomCell> GetCell(int index) const;
    int NotAvailableCellCnt() const { return _notAvailableCellCnt; }

    /// The first free cell that has paper, or -1.
    int FindAvailableCellIndexAndReserve();
    void UseCellDoor(int cellIndex, bool isAutoClose);
    void CloseDoor(int cellIndex);
    /// Runs the cell for the guest, then books the use.
    void UseCell(RestroomGuest& guest, int cellIndex, const Action<>& onComplete);

protected:
    Money Income() const override;
    void StoreIncome(Money income) override;
    void StorePrice(Money price) override;
    void Describe(PopupData_UpgradeRoomPrice& data) const override;
    void Describe(PopupData_ExpandRoom& data, const Action<int, Money, Vec3>& onBuy) const override;
    Routine Expand(int id, Action<> complete) override { return ExpandRestroom(id, std::move(complete)); }
    void OnBought(int id) override;

private:
    void OnChangeRestroomPrice(int restroomID, Money price);
    void OnChangeRestroomCellAvailableCnts(int restroomID, const std::vector<int>& availableCnts);
    void OnChangeRestroomIncome(int restroomID, Money income);
    void OnChangeRestroomMaxID(int maxID);
    void UpdateNoPaperCnt();

    void OnCellTouched(Vec3 position, int cellIndex);
    void OnCellRefilled(int cellIndex);
    void BookUse(int cellIndex);
    int ID() const;
    int PaperCount(int cellIndex) const;
    void StorePaperCount(int cellIndex, int count);

    Setup _setup;
    std::shared_ptr<AmenityInfo> _restroomInfo;
    int _notAvailableCellCnt = 0;
};

}
