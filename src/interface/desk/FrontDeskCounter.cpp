/*
 * Draws the desk monitor from two sources: events of the progress record repaint the room cells
 * and the price, and events of the payment manager repaint the amount entered. Rooms are listed by
 * ascending ID and cut into pages, and a dictionary holds the cells of the current page so that
 * room events can find them. For a payment, the type and the cash received must be stored first;
 * `ShowPurchase` then derives price and change from them, and the two methods for the entered
 * amount compare against these stored results.
 */
#include "interface/desk/FrontDeskCounter.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/AudioUtil.h"
#include "hotel/desk/PaymentManager.h"
#include "hotel/desk/RoomBill.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/desk/Unit_CounterRoom.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead {
namespace {

constexpr int ROOMS_PER_PAGE = RoomManager::ROOM_COUNTERSCREEN_MAX_CNT;

std::string Plain(Money amount) { return Format("${0:F2}", amount); }

std::string Wanted(Money amount) { return Format("<color=yellow>${0:F2}</color>", amount); }

/// Green exactly when the desk would accept it.
std::string Entered(Money amount, bool isRight) {
    return Format(isRight ? "<color=green>${0:F2}</color>" : "<color=red>${0:F2}</color>", amount);
}

}

void FrontDeskCounter::Init(const Ref<RoomManager>& rooms, const Ref<PaymentManager>& paymentManager) {
    // This is only logged and the set-up goes on. The page step stays the same with fewer cells,
    // so rooms at the missing positions would appear on no page.
    if (counterRooms.size() < ROOMS_PER_PAGE) Log::Error("룸 카운터 UI 수가 충분하지 않습니다.");
    _rooms = rooms;
    _paymentManager = paymentManager;
    _cashReceivedAmount = _cashChangedAmount = _roomPrice = {};
    _encounterType = ECounterType::None;
    // Must be cleared before the list is drawn below, since drawing puts the loading mark on the
    // cell with this ID.
    _curRoomID = 0;

    Facade_GameProgress::OnLevelUp.Add(this, &FrontDeskCounter::UpdateUserLevelUI);
    Facade_GameProgress::OnChangeRoomState.Add(this, &FrontDeskCounter::UpdateStateUI);
    Facade_GameProgress::OnChangeRoomPrice.Add(this, &FrontDeskCounter::UpdatePriceUI);
    // The manager may be null: the room list still works then, while `ShowPurchase` and
    // `SetPaymentSuccessUI` return early.
    if (_paymentManager) {
        _paymentManager->OnCashInputChanged.Add(this, &FrontDeskCounter::SetCashDesc);
        _paymentManager->OnCardInputChanged.Add(this, &FrontDeskCounter::SetCardDesc);
    }
    RefreshRoomList(true);
}

void FrontDeskCounter::Release() {
    Facade_GameProgress::OnLevelUp.RemoveAll(this);
    Facade_GameProgress::OnChangeRoomState.RemoveAll(this);
    Facade_GameProgress::OnChangeRoomPrice.RemoveAll(this);
    // The member is emptied as it is read, so a second call finds nothing to unsubscribe from.
    if (const auto payments = std::exchange(_paymentManager, {})) {
        payments->OnCashInputChanged.RemoveAll(this);
        payments->OnCardInputChanged.RemoveAll(this);
    }
    _rooms = {};
    _btnPrev = _btnNext = {};
    for (const auto& [id, cell] : _roomUIDictionary) cell->GetObject().Destroy();
    _roomUIDictionary.clear();
}

void FrontDeskCounter::UpdateProccessUI(bool isPurchase) {
    SetShown(_setup.frameRoomSelection, !isPurchase);
    SetShown(_setup.framePurchase, isPurchase);
    // Both frames lie inside this layout, so it has to come back after a success screen for either
    // of them to be seen.
    SetShown(_setup.GO_LayoutProcess, true);
    SetShown(_setup.GO_LayoutSuccess, false);
}

void FrontDeskCounter::SetAsigning(const Ref<Room>& room, bool isLoading) {
    // Set before `CellOf`, which may redraw the page and then reads this ID for the loading mark.
    // The 0 at the end of an assignment lets `ShowPurchase` accept every room again.
    _curRoomID = isLoading ? room->ID() : 0;
    if (const auto cell = CellOf(room->ID())) cell->SetLoading(isLoading);
}

void FrontDeskCounter::SetPurchasingInfo(ECounterType type, Money cashReceivedAmount) {
    _encounterType = type;
    _cashReceivedAmount = cashReceivedAmount;
}

void FrontDeskCounter::UpdatePurchaseUI(const Ref<Room>& room) {
    if (room) ShowPurchase(room->ID());
}

void FrontDeskCounter::SetPaymentSuccessUI(bool isSuccesss) {
    if (!_paymentManager) return;
    SetText(_setup.TMP_SuccessTotalPrice, Format("TOTAL : ${0:F2}", _paymentManager->LastBooked()));
    SetText(_setup.TMP_StayInfo,
            Format("{0}\n{1}", _paymentManager->GuestCnt(), _paymentManager->IsShortStay() ? "SHORT" : "OVERNIGHT"));
    SetShown(_setup.GO_LayoutProcess, !isSuccesss);
    SetShown(_setup.GO_LayoutSuccess, isSuccesss);
}

void FrontDeskCounter::RegistPageButton(const Ref<Button>& btnPrev, const Ref<Button>& btnNext) {
    _btnPrev = btnPrev;
    _btnNext = btnNext;
    SetOnClick(_btnPrev, {this, &FrontDeskCounter::OnPrevPage});
    SetOnClick(_btnNext, {this, &FrontDeskCounter::OnNextPage});
    // Keeps the current page. The redraw ends in `UpdatePagination`, which gives the new buttons
    // their enabled state.
    RefreshRoomList(false);
}

// The bound is exclusive: a difference equal to `epsilon` does not count as near, and an `epsilon`
// of 0 matches nothing.
bool FrontDeskCounter::NearlyEqual(float a, float b, float epsilon) { return std::abs(a - b) < epsilon; }

void FrontDeskCounter::RefreshRoomList(bool goToFirstPage) {
    _roomIDs.clear();
    if (_rooms) {
        for (const auto& room : _rooms->Rooms()) _roomIDs.push_back(room->ID());
    }
    // Sorted so that a room's page and cell follow from its ID and not from the order in which the
    // manager keeps the rooms.
    std::sort(_roomIDs.begin(), _roomIDs.end());
    // Rounds up. With 6 rooms a page, 13 rooms give (13 + 5) / 6 = 3 pages. No rooms give 0 pages,
    // which leaves both buttons disabled on page 0.
    _maxPages = (static_cast<int>(_roomIDs.size()) + ROOMS_PER_PAGE - 1) / ROOMS_PER_PAGE;
    if (goToFirstPage) _currentPage = 0;
    DisplayCurrentPage();
}

void FrontDeskCounter::DisplayCurrentPage() {
    // Emptied first, so that a cell can no longer be found under the ID of a room it showed on an
    // earlier page.
    _roomUIDictionary.clear();
    for (std::size_t i = 0; i < counterRooms.size(); ++i) {
        const auto& cell = counterRooms[i];
        // Pages count from 0: with 6 rooms a page, cell 2 of page 1 shows position 8 of the list.
        // Cells past the end of the list are hidden.
        const std::size_t position = static_cast<std::size_t>(_currentPage * ROOMS_PER_PAGE) + i;
        const bool hasRoom = i < ROOMS_PER_PAGE && position < _roomIDs.size();
        SetShown(cell, hasRoom);
        if (!cell || !hasRoom) continue;

        const int id = _roomIDs[position];
        cell->Init(id, Facade_GameProgress::GetRoomState(id));
        // Cells are reused from page to page, so the mark is set both ways; otherwise it would
        // stay on from the room shown before.
        cell->SetLoading(id == _curRoomID);
        _roomUIDictionary[id] = cell;
    }
    UpdatePagination();
}

void FrontDeskCounter::UpdatePagination() {
    if (_btnPrev) _btnPrev->SetInteractable(_currentPage > 0);
    if (_btnNext) _btnNext->SetInteractable(_currentPage < _maxPages - 1);
}

void FrontDeskCounter::TurnToPage(int page) {
    if (page < 0 || page >= _maxPages) return;
    _currentPage = page;
    DisplayCurrentPage();
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Computer_Button_Click);
}

// Looks on the current page and rebuilds the list once on a miss. A room of another page is a miss
// too, so it costs a rebuild and still gives null.
Ref<Unit_CounterRoom> FrontDeskCounter::CellOf(int roomID) {
    // The row may have grown since the list was made.
    if (!_roomUIDictionary.contains(roomID)) RefreshRoomList(false);
    const auto found = _roomUIDictionary.find(roomID);
    return found == _roomUIDictionary.end() ? nullptr : found->second;
}

void FrontDeskCounter::UpdateUserLevelUI(int userLevel) {
    for (const auto& [id, cell] : _roomUIDictionary) cell->UpdateUserLevelUI(userLevel);
}

void FrontDeskCounter::UpdateStateUI(int roomID, ERoomState roomState) {
    const auto cell = CellOf(roomID);
    if (cell) cell->UpdateStateUI(roomState);
    // The total of the room being paid for must follow it, on whatever page that room is.
    if (cell || roomID == _curRoomID) ShowPurchase(roomID);
}

// The event's price is not needed, as `ShowPurchase` reads it from the record itself.
void FrontDeskCounter::UpdatePriceUI(int roomID, Money /*price*/) {
    if (CellOf(roomID) || roomID == _curRoomID) ShowPurchase(roomID);
}

void FrontDeskCounter::ShowPurchase(int roomID) {
    // An ID of 0 means that no room is being assigned, and then any room may fill the labels.
    // Otherwise changes of other rooms are turned away here.
    if (!_paymentManager || (_curRoomID != 0 && _curRoomID != roomID)) return;
    // From the record, since the room itself may hear of a change after the monitor.
    const RoomBill bill{Facade_GameProgress::GetRoomPrice(roomID), _paymentManager->GuestCnt(),
                        _paymentManager->IsShortStay(), Facade_GameProgress::GetRoomState(roomID)};
    const bool isCash = _encounterType == ECounterType::Cash;
    // Stored before `SetCardDesc` runs, which compares the typed amount with it.
    _roomPrice = bill.Total();

    SetText(_setup.TMP_RoomID, Format("No. {0}", roomID));
    SetText(_setup.TMP_Title, isCash ? "CASH PAYMENT" : "CARD PAYMENT");
    SetShown(_setup.DirtyWarning, bill.roomState == ERoomState::Dirty);
    SetShown(_setup.Layout_Cash, isCash);
    SetShown(_setup.Layout_Card, !isCash);
    if (isCash) {
        _cashChangedAmount = bill.Change(_cashReceivedAmount);
        SetText(_setup.TMP_TotalCash, Plain(_roomPrice));
        // Restarts the entry with an empty amount. If the change owed equals that, the matched
        // mark shows at once.
        SetCashDesc({});
    } else {
        SetText(_setup.TMP_TotalCard, Wanted(_roomPrice));
        SetCardDesc({});
    }
}

void FrontDeskCounter::SetCashDesc(Money given) {
    SetText(_setup.TMP_ChangeCash, Wanted(_cashChangedAmount));
    SetText(_setup.TMP_ReceiveCash, Plain(_cashReceivedAmount));
    // One test drives both the colour and the mark, so the two cannot disagree.
    const bool isRight = given == _cashChangedAmount;
    SetText(_setup.TMP_GivingCash, Entered(given, isRight));
    SetShown(_setup.GO_CashMatched, isRight);
}

void FrontDeskCounter::SetCardDesc(Money given) {
    const bool isRight = given == _roomPrice;
    SetText(_setup.TMP_GivingCard, Entered(given, isRight));
    SetShown(_setup.GO_CardMatched, isRight);
}

}
