/*
 * Runs the paid restroom: it gives cells to guests, books paper and income for a finished use, and
 * lets the player refill an empty cell. A guest reserves a cell with
 * FindAvailableCellIndexAndReserve and then goes through UseCell, whose end leads over LeaveCell
 * to BookUse. Changes are written to Facade_GameProgress, and the OnChange handlers bring them
 * into _restroomInfo, the signs and the cells. Init sets _restroomInfo and Release clears it, so
 * methods that read it unchecked belong between the two.
 */
#include "hotel/amenities/RestroomObject.h"

#include <algorithm>

#include "foundation/audio/AudioUtil.h"
#include "hotel/AskTutorial.h"
#include "hotel/amenities/RestroomCell.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "hotel/desk/CountCustomer.h"
#include "hotel/guests/RestroomGuest.h"
#include "interface/Widgets.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "interface/popups/expand/PopupData_ExpandRoom.h"
#include "interface/popups/price/PopupData_UpgradeRoomPrice.h"
#include "platform/core/Format.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead {

RestroomObject::RestroomObject(Setup setup) : Amenity(setup.signs), _setup(std::move(setup)) {}

void RestroomObject::Init(std::shared_ptr<AmenityInfo> info) {
    _restroomInfo = std::move(info);
    Facade_GameProgress::OnChangeRestroomPrice.Add(this, &RestroomObject::OnChangeRestroomPrice);
    Facade_GameProgress::OnChangeRestroomCellAvailableCnts.Add(this,
                                                               &RestroomObject::OnChangeRestroomCellAvailableCnts);
    Facade_GameProgress::OnChangeRestroomIncome.Add(this, &RestroomObject::OnChangeRestroomIncome);
    Facade_GameProgress::OnChangeRestroomMaxID.Add(this, &RestroomObject::OnChangeRestroomMaxID);

    ShowPrice(_restroomInfo->Price);
    ShowIncome(_restroomInfo->Income);
    OnChangeRestroomMaxID(Facade_GameProgress::MaxRestroomID());
    OpenSigns(*this);

    // The count must be cleared before the cells start, since a cell without paper raises it
    // during its own Init: papers of 0, 3, 0 give 2.
    _notAvailableCellCnt = 0;
    for (int i = 0; i < std::ssize(_setup.cells); ++i) {
        _setup.cells[i]->Init(i, PaperCount(i), {this, [this] { ++_notAvailableCellCnt; }},
                              {this, &RestroomObject::OnCellTouched});
    }
    UpdateNoPaperCnt();
}

void RestroomObject::Release() {
    Facade_GameProgress::OnChangeRestroomPrice.RemoveAll(this);
    Facade_GameProgress::OnChangeRestroomCellAvailableCnts.RemoveAll(this);
    Facade_GameProgress::OnChangeRestroomIncome.RemoveAll(this);
    Facade_GameProgress::OnChangeRestroomMaxID.RemoveAll(this);
    CloseSigns();
    for (const auto& cell : _setup.cells) cell->Release();
    SetText(_setup.noPaperCnt, "");
    _restroomInfo = nullptr;
}

int RestroomObject::ID() const { return _restroomInfo->ID; }

Ref<Object> RestroomObject::GetGuestLinePos(int index) const {
    return index >= 0 && index < GuestLineCount() ? _setup.guestLines[index] : nullptr;
}

Ref<RestroomCell> RestroomObject::GetCell(int index) const {
    return index >= 0 && index < std::ssize(_setup.cells) ? _setup.cells[index] : nullptr;
}

// A cell beyond the stored list counts as having no paper.
int RestroomObject::PaperCount(int cellIndex) const {
    const auto& counts = _restroomInfo->CellAvailableCnts;
    return cellIndex < std::ssize(counts) ? counts[cellIndex] : 0;
}

// Changes a copy and sends the whole list; the list in _restroomInfo is replaced in
// OnChangeRestroomCellAvailableCnts. An index beyond the list makes at throw.
void RestroomObject::StorePaperCount(int cellIndex, int count) {
    std::vector<int> counts = _restroomInfo->CellAvailableCnts;
    counts.at(cellIndex) = count;
    Facade_GameProgress::SetRestroomCellAvailableCnts(ID(), counts);
}

// Marking the cell as used at once keeps a second guest from getting it while the first is still
// on the way. With papers of 0, 3, 2 and cell 1 in use, the result is 2.
int RestroomObject::FindAvailableCellIndexAndReserve() {
    for (const auto& cell : _setup.cells) {
        if (cell->IsUsing() || cell->AvailableCtn() <= 0) continue;
        cell->SetUsing(true);
        return cell->Index();
    }
    return -1;
}

// The index must name an existing cell, so the -1 of a failed search must not be passed on to
// here.
void RestroomObject::UseCellDoor(int cellIndex, bool isAutoClose) {
    if (_restroomInfo) GetCell(cellIndex)->UseCellDoor(isAutoClose, false);
}

void RestroomObject::CloseDoor(int cellIndex) {
    if (_restroomInfo) GetCell(cellIndex)->CloseDoor();
}

void RestroomObject::UseCell(RestroomGuest& guest, int cellIndex, const Action<>& onComplete) {
    if (!_restroomInfo) return;
    // LeaveCell frees the cell and calls onComplete before BookUse runs, so the guest's callback
    // still sees the old paper count and income.
    const auto finish = [this, cellIndex, onComplete] {
        GetCell(cellIndex)->LeaveCell(onComplete);
        BookUse(cellIndex);
    };
    GetCell(cellIndex)->UseCell(guest, {this, finish});
}

void RestroomObject::BookUse(int cellIndex) {
    // A count of 1 becomes 0, and 0 stays 0. The price charged is the one at the end of the use,
    // not at its start.
    StorePaperCount(cellIndex, std::max(PaperCount(cellIndex) - 1, 0));
    StoreIncome(Income() + _restroomInfo->Price);
    CountCustomer();
}

// The stored paper decides: a cell that has some just opens, while an empty one needs toilet paper
// in the player's hands. Only that last case refills, and there the cleaning opens and closes the
// door.
void RestroomObject::OnCellTouched(Vec3 position, int cellIndex) {
    RestroomCell& cell = *GetCell(cellIndex);
    if (PaperCount(cellIndex) > 0) {
        cell.UseCellDoor(true, true);
        if (cell.Guest()) cell.Guest()->SetRoomReaction(false);
    } else if (StorageRoomManager::CarriedItemType() != EPickupItemType::ToiletPaper) {
        SimpleToastMessage::Show("You need to hold toilet paper.");
        cell.UseCellDoor(true, true);
    } else {
        Main::Instance()->StorageRoomManager()->ReturnItem(EPickupItemType::ToiletPaper, position);
        AudioUtil::PlaySFX(AudioUtil::ESFXType::Trash_Woosh);
        // The stored count stays at zero until the cleaning has ended, so no guest is given the
        // cell in the meantime.
        cell.CleanToilet({this, [this, cellIndex] { OnCellRefilled(cellIndex); }});
    }
}

void RestroomObject::OnCellRefilled(int cellIndex) {
    StorePaperCount(cellIndex, AmenityInfo::RESTROOM_CELL_AVAILABLE_CNT);
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Cleaning_Success);
    Main::Instance()->ShowMiniNoticePopup(EMiniNotice::RestroomCellCharged);
    AskTutorial(EFirstTutorialType::Done);
}

void RestroomObject::OnChangeRestroomMaxID(int maxID) {
    const bool isLocked = ID() > maxID;
    ShowLocked(isLocked);
    SetShown(_setup.locked, isLocked);
}

void RestroomObject::OnChangeRestroomPrice(int restroomID, Money price) {
    if (restroomID != ID()) return;
    // The info is kept current because BookUse charges the price from it and Describe passes it
    // on.
    _restroomInfo->Price = price;
    ShowPrice(price);
}

void RestroomObject::OnChangeRestroomIncome(int restroomID, Money income) {
    if (restroomID != ID()) return;
    _restroomInfo->Income = income;
    ShowIncome(income);
}

void RestroomObject::OnChangeRestroomCellAvailableCnts(int restroomID, const std::vector<int>& availableCnts) {
    if (restroomID != ID()) return;
    // The list must be stored before the cells are updated, as PaperCount reads it from there.
    _restroomInfo->CellAvailableCnts = availableCnts;
    for (const auto& cell : _setup.cells) cell->UpdateAvailableCnt(PaperCount(cell->Index()));
    UpdateNoPaperCnt();
}

void RestroomObject::UpdateNoPaperCnt() {
    const auto emptyCells = std::ranges::count(_restroomInfo->CellAvailableCnts, 0);
    SetText(_setup.noPaperCnt, Format("x{0}", emptyCells));
    SetShown(_setup.noPaper, emptyCells > 0);
    if (emptyCells > 0) AskTutorial(EFirstTutorialType::ChargeRestroom_StorageRoom);
}

Routine RestroomObject::ExpandRestroom(int targetRestroomID, Action<> complete) {
    const Action<> unlock = [targetRestroomID] { Facade_GameProgress::SetMaxRestroomID(targetRestroomID); };
    // Build is awaited here, so that the tutorial step follows the end of the building.
    co_await Build(unlock, complete);
    AskTutorial(EFirstTutorialType::WaitingRestroomUnavailable);
}

Money RestroomObject::Income() const { return _restroomInfo->Income; }

void RestroomObject::StoreIncome(Money income) { Facade_GameProgress::SetRestroomIncome(ID(), income); }

void RestroomObject::StorePrice(Money price) { Facade_GameProgress::SetRestroomPrice(ID(), price); }

void RestroomObject::Describe(PopupData_UpgradeRoomPrice& data) const {
    data.UpgradeUnitType = EUpgradeUnitType::Restroom;
    data.RestroomInfo = {ID(), _restroomInfo->Price};
}

void RestroomObject::Describe(PopupData_ExpandRoom& data, const Action<int, Money, Vec3>& onBuy) const {
    data.UpgradeUnitType = EUpgradeUnitType::Restroom;
    // Hands over the live object rather than a copy, so later changes of price and income show in
    // it.
    data.AmenityInfo = _restroomInfo;
    data.OnExpandRestroom = onBuy;
}

void RestroomObject::OnBought(int id) {
    Main::Instance()->ShowCompleteNoticePopup(ECompleteNotice::RestroomExpand, id);
}

}
