/*
 * Runs a vending machine that sells cans to guests, shows its stock, price and income, and passes
 * the player's taps on for a refill. Counts, price and income live in Facade_GameProgress, and the
 * machine keeps no copy. Use writes a sale there, and the change events lead back to the OnChange
 * handlers, which redraw labels, signs and the sold-out bubble. Interact only raises OnTouch; its
 * listener does the refilling. Release ends the subscriptions that Init makes.
 */
#include "hotel/amenities/InteractableVendingmachine.h"

#include <algorithm>

#include "foundation/logging/LogClassPrinter.h"
#include "hotel/AskTutorial.h"
#include "hotel/amenities/CanCells.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "interface/Widgets.h"
#include "interface/popups/expand/PopupData_ExpandRoom.h"
#include "interface/popups/price/PopupData_UpgradeRoomPrice.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Label.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

using Progress = Facade_GameProgress;

constexpr std::string_view LOG_TAG = "Interact - InteractableVendingmachine";
/// Red, in the shade that the game gives the name.
Color SoldOutColor() { return Color::Named("red").value_or(Color{1, 0, 0, 1}); }

}

// The bases are built before _setup, so base and signs are still whole when they are read here;
// only then is the struct moved.
InteractableVendingmachine::InteractableVendingmachine(Setup setup)
    : InteractableBase(setup.base), Amenity(setup.signs), _setup(std::move(setup)) {}

// Subscribes first, then calls the same handlers and Show methods with the stored values, so the
// display is right without waiting for a change.
void InteractableVendingmachine::Init(const Boxed& /*info*/) {
    Progress::OnLevelUp.Add(this, &InteractableVendingmachine::OnUpdateUserLevel);
    Progress::OnChangeVendingMachinePrice.Add(this, &InteractableVendingmachine::OnChangeVendingMachinePrice);
    Progress::OnChangeVendingMachineIncome.Add(this, &InteractableVendingmachine::OnChangeVendingMachineIncome);
    Progress::OnChangeVendingMachineMaxID.Add(this, &InteractableVendingmachine::OnChangeVendingMachineMaxID);
    Progress::OnChangeVendingMachineCellAvailableCnts.Add(
        this, &InteractableVendingmachine::OnChangeVendingMachineCellAvailableCnts);

    const int id = VendingMachineID();
    ShowPrice(Progress::GetVendingMachinePrice(id));
    ShowIncome(Income());
    OnChangeVendingMachineMaxID(Progress::MaxVendingMachineID());
    OnChangeVendingMachineCellAvailableCnts(id, Progress::GetVendingMachineCellAvailableCnts(id));
    OpenSigns(*this);
    if (const auto main = Main::Instance()) main->StorageRoomManager()->AddVendingMachine(this);
}

void InteractableVendingmachine::Release() {
    InteractableBase::Release();
    Progress::OnLevelUp.RemoveAll(this);
    Progress::OnChangeVendingMachinePrice.RemoveAll(this);
    Progress::OnChangeVendingMachineIncome.RemoveAll(this);
    Progress::OnChangeVendingMachineMaxID.RemoveAll(this);
    Progress::OnChangeVendingMachineCellAvailableCnts.RemoveAll(this);
    CloseSigns();
    for (const auto& part : {_setup.soldOutObj, _setup.cellCntObj, _setup.machine, _setup.lockedMachine})
        SetShown(part, false);
    OnTouch.Clear();
    _isLocked = false;
}

void InteractableVendingmachine::Interact() {
    // Carrying is refused only when the held type is not in requiredItemTypes; for an accepted
    // type RefuseWhileCarrying is not even asked.
    if (!CanInteract(LOG_TAG) || (!IsRequiredItemType() && RefuseWhileCarrying())) return;

    HideGuide();
    const Vec3 position = GetObject().Position();
    const std::string place = Format("({0:F2}, {1:F2}, {2:F2})", position.x, position.y, position.z);
    LogPrinter().Log(LOG_TAG, Format("Interacted with {0}, Screen Pos: {1}", GetObject().Name(), place));
    OnTouch(position, VendingMachineID(), {this, &InteractableVendingmachine::ChargeVendingMachine});
}

// An empty list accepts any load. With the default list of None, only empty hands pass.
bool InteractableVendingmachine::IsRequiredItemType() const {
    const auto& required = _setup.requiredItemTypes;
    return required.empty() || std::ranges::count(required, StorageRoomManager::CarriedItemType()) > 0;
}

Ref<Object> InteractableVendingmachine::GetGuestLinePos(int index) const {
    if (index >= 0 && index < GuestLineCount()) return _setup.guestLines[index];
    Log::Error(Format("VendingMachine - GetGuestLinePos: {0}, {1}", index, GuestLineCount()));
    return {};
}

bool InteractableVendingmachine::IsUsable() const {
    return std::ranges::any_of(Progress::GetVendingMachineCellAvailableCnts(VendingMachineID()),
                               [](int count) { return count > 0; });
}

// Picks one cell at random among those with stock, then stores the lowered count and adds the
// current price to the income. With counts of 4, 0 and 2 the choice is between cells 0 and 2;
// picking 2 stores 4, 0, 1 and returns CanOfCell(2).
EPickupItemType InteractableVendingmachine::Use() {
    const int id = VendingMachineID();
    std::vector<int> counts = Progress::GetVendingMachineCellAvailableCnts(id);
    std::vector<int> stockedCells;
    for (int cell = 0; cell < std::ssize(counts); ++cell) {
        if (counts[cell] > 0) stockedCells.push_back(cell);
    }
    if (_isLocked || stockedCells.empty()) return EPickupItemType::None;

    const int cell = Random::Game().Pick(stockedCells);
    --counts[cell];
    // Held across both stores, so that a handler which calls Use meanwhile gets None and cannot
    // work from a half-booked sale.
    _isLocked = true;
    Progress::SetVendingMachineCellAvailableCnts(id, counts);
    Progress::AddVendingMachineIncome(id, Progress::GetVendingMachinePrice(id));
    _isLocked = false;
    return CanOfCell(cell);
}

void InteractableVendingmachine::OnChangeVendingMachineMaxID(int maxID) {
    // Machine 2 is locked while the highest bought ID is 1, and opens when that becomes 2.
    const bool isLocked = VendingMachineID() > maxID;
    ShowLocked(isLocked);
    SetShown(_setup.machine, !isLocked);
    SetShown(_setup.cellCntObj, !isLocked);
    SetShown(_setup.lockedMachine, isLocked);
    if (const auto collider = GetCollider()) collider->SetEnabled(!isLocked);
}

// The event is shared by the machines and carries an ID; one meant for another machine is ignored
// here.
void InteractableVendingmachine::OnChangeVendingMachinePrice(int id, Money price) {
    if (id == VendingMachineID()) ShowPrice(price);
}

void InteractableVendingmachine::OnChangeVendingMachineIncome(int id, Money income) {
    if (id == VendingMachineID()) ShowIncome(income);
}

void InteractableVendingmachine::OnChangeVendingMachineCellAvailableCnts(int id,
                                                                         const std::vector<int>& availableCnts) {
    // The size check guards ShowCell, which indexes TMP_AvailableCells without a test of its own.
    // A list of another length leaves the display as it was.
    if (id != VendingMachineID() || availableCnts.size() != _setup.TMP_AvailableCells.size()) return;

    std::size_t emptyCells = 0;
    for (std::size_t cell = 0; cell < availableCnts.size(); ++cell) {
        ShowCell(cell, availableCnts[cell]);
        if (availableCnts[cell] <= 0) ++emptyCells;
    }
    const auto& layouts = _setup.soldOutBubbleLayouts;
    // One layout is on at a time: with two empty cells, i + 1 == 2 picks layouts[1]. With none
    // empty the layouts keep their state, and soldOutObj is hidden below.
    if (emptyCells > 0 && emptyCells <= layouts.size()) {
        for (std::size_t i = 0; i < layouts.size(); ++i) SetShown(layouts[i], i + 1 == emptyCells);
    }
    SetShown(_setup.soldOutObj, emptyCells > 0);
    // A cell with cans left takes no refill, so taps are of use only while some cell is empty: 4,
    // 0, 2 keeps the machine active, 4, 1, 2 does not.
    SetDeactive(emptyCells == 0);
    // Init comes through here as well, so a lobby machine that starts with an empty cell asks for
    // the tutorial at once.
    if (emptyCells > 0 && id == GlobalGameSettings::LOBBY_VENDING_MACHINE_ID) {
        AskTutorial(EFirstTutorialType::ChargeVendingMachine_StorageRoom);
    }
}

void InteractableVendingmachine::ShowCell(std::size_t cell, int count) {
    const bool isSoldOut = count <= 0;
    if (cell < _setup.soldOutCanIcons.size()) SetShown(_setup.soldOutCanIcons[cell], isSoldOut);
    const auto& label = _setup.TMP_AvailableCells[cell];
    if (!label) return;
    label->SetText(isSoldOut ? "SOLD OUT" : Format("{0}/{1}", count, AmenityInfo::VENDING_MACHINE_ITEM_MAX_CNT));
    label->SetColor(isSoldOut ? SoldOutColor() : Color::White());
}

Routine InteractableVendingmachine::ExpandVendingMachine(int targetVendingMachineID, Action<> complete) {
    return Build([targetVendingMachineID] { Progress::SetMaxVendingMachineID(targetVendingMachineID); },
                 std::move(complete));
}

Money InteractableVendingmachine::Income() const { return Progress::GetVendingMachineIncome(VendingMachineID()); }

// The sign is not touched here; redrawing it is left to OnChangeVendingMachineIncome.
void InteractableVendingmachine::StoreIncome(Money income) {
    Progress::SetVendingMachineIncome(VendingMachineID(), income);
}

void InteractableVendingmachine::StorePrice(Money price) {
    Progress::SetVendingMachinePrice(VendingMachineID(), price);
}

void InteractableVendingmachine::Describe(PopupData_UpgradeRoomPrice& data) const {
    data.UpgradeUnitType = EUpgradeUnitType::VendingMachine_Can;
    data.VendingMachineInfo = {VendingMachineID(), Progress::GetVendingMachinePrice(VendingMachineID())};
}

void InteractableVendingmachine::Describe(PopupData_ExpandRoom& data, const Action<int, Money, Vec3>& onBuy) const {
    const int id = VendingMachineID();
    data.UpgradeUnitType = EUpgradeUnitType::VendingMachine_Can;
    // The popup takes an AmenityInfo and the machine holds none, so a new one is filled from the
    // stored price.
    data.AmenityInfo = std::make_shared<AmenityInfo>(id, Progress::GetVendingMachinePrice(id), data.UpgradeUnitType);
    data.OnExpandVendingmachine = onBuy;
}

void InteractableVendingmachine::OnBought(int id) {
    Main::Instance()->ShowCompleteNoticePopup(ECompleteNotice::VendingMachineCanExpand, id);
    AskTutorial(EFirstTutorialType::WaitingVendingMachineUnavailable);
}

}
