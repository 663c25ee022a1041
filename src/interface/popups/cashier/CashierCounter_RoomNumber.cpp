/*
 * Lists the hotel's rooms as rows and keeps them current while the popup is open. `Init` fills the
 * rows and subscribes to the game's progress events; `Release` ends those subscriptions. Each
 * handler finds its row by room id and passes the change on. A tapped row calls the request's
 * `OnSuccess` itself, so neither the validator nor `Submit` takes part.
 */
#include "interface/popups/cashier/CashierCounter_RoomNumber.h"

#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/popups/cashier/Unit_RoomNumber.h"
#include "platform/core/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

void CashierCounter_RoomNumber::Init(bool active, const PopupData_CashierCounter& request) {
    CashierCounter::Init(active, request);
    const auto& rooms = Main::Instance()->RoomManager()->Rooms();
    // Rows are only ever added, and are reused at later openings. With 8 rows and 10 rooms, two
    // more are made.
    while (_roomNumberList.size() < rooms.size()) {
        _roomNumberList.push_back(_setup.unitPrefab.Instantiate(_setup.unitScrollRect->Content()->GetObject()));
    }
    for (std::size_t i = 0; i < _roomNumberList.size(); ++i) {
        // Rows beyond the number of rooms are hidden, not destroyed, and keep their place in the
        // list.
        SetShown(_roomNumberList[i], i < rooms.size());
        if (i < rooms.size())
            _roomNumberList[i]->Init(request.GuestCnt, request.IsShortStay, *rooms[i], request.OnSuccess);
    }

    // The popup calls `Release` before each `Init`, which takes out the subscriptions of the
    // previous opening.
    Facade_GameProgress::OnLevelUp.Add(this, &CashierCounter_RoomNumber::UpdateUserLevelUI);
    Facade_GameProgress::OnChangeRoomState.Add(this, &CashierCounter_RoomNumber::UpdateStateUI);
    Facade_GameProgress::OnChangeRoomLevel.Add(this, &CashierCounter_RoomNumber::UpdateRoomLevelUI);
    Facade_GameProgress::OnChangeRoomPrice.Add(this, &CashierCounter_RoomNumber::UpdatePriceUI);
    SetText(_setup.TMP_GuestCnt, Format("x{0}", request.GuestCnt));
    SetText(_setup.TMP_StayingType, request.IsShortStay ? "Short Stay" : "Overnight Stay");
}

void CashierCounter_RoomNumber::Release() {
    CashierCounter::Release();
    Facade_GameProgress::OnLevelUp.RemoveAll(this);
    Facade_GameProgress::OnChangeRoomState.RemoveAll(this);
    Facade_GameProgress::OnChangeRoomLevel.RemoveAll(this);
    Facade_GameProgress::OnChangeRoomPrice.RemoveAll(this);
}

void CashierCounter_RoomNumber::UpdateUserLevelUI(int curLevel) {
    for (const auto& row : _roomNumberList) row->UpdateUserLevelUI(curLevel);
}

void CashierCounter_RoomNumber::UpdateStateUI(int roomID, ERoomState roomState) {
    const auto row = CheckValidRoomID(roomID);
    if (!row) return;
    // The state must be set before the price, because the row works out its total from the state
    // it holds.
    row->UpdateStateUI(roomState);
    // A room that turns dirty while the list is open is let at the lower rate.
    row->UpdatePriceUI(Facade_GameProgress::GetRoomPrice(roomID));
}

void CashierCounter_RoomNumber::UpdateRoomLevelUI(int roomID, int level) {
    if (const auto row = CheckValidRoomID(roomID)) row->UpdateRoomLevelUI(level);
}

void CashierCounter_RoomNumber::UpdatePriceUI(int roomID, Money price) {
    if (const auto row = CheckValidRoomID(roomID)) row->UpdatePriceUI(price);
}

Ref<Unit_RoomNumber> CashierCounter_RoomNumber::CheckValidRoomID(int roomID) const {
    if (roomID < GlobalGameSettings::FIRST_ROOM_ID) return {};
    // Relies on `Rooms()` being in id order without gaps from `FIRST_ROOM_ID`. Were that 101, id
    // 103 would give index 2, the third row.
    const auto index = static_cast<std::size_t>(roomID - GlobalGameSettings::FIRST_ROOM_ID);
    return index < _roomNumberList.size() ? _roomNumberList[index] : nullptr;
}

}
