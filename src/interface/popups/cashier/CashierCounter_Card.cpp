/*
 * Runs a keypad whose entry is kept as text, so that a trailing point or zero survives while
 * typing. Each edit goes through `UpdateUI`, which shows the text and passes its value to the
 * payment desk. The OK key parses the text and leaves the verdict to the shared `Submit`.
 */
#include "interface/popups/cashier/CashierCounter_Card.h"

#include "hotel/desk/PaymentManager.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/core/Format.h"
#include "state/Main.h"

namespace Orvanstead {

void CashierCounter_Card::Init(bool active, const PopupData_CashierCounter& request) {
    CashierCounter::Init(active, request);
    _enteredAmount.clear();
    UpdateUI();

    for (std::size_t digit = 0; digit < _setup.btnNum.size(); ++digit) {
        // `digit` is captured by value, since the loop variable is gone by the time a key is
        // pressed.
        const auto type = [this, digit] {
            AddDigit(ToText(digit));
            PlayClick();
        };
        SetOnClick(_setup.btnNum[digit], {this, type});
    }
    SetOnClick(_setup.btnDecimal, {this, &CashierCounter_Card::AddDecimal});
    SetOnClick(_setup.btnDelete, {this, &CashierCounter_Card::DeleteLastDigit});
    SetOnClick(_setup.btnClear, {this, &CashierCounter_Card::ClearInput});
    SetOnClick(_setup.btnOK, {this, &CashierCounter_Card::ValidatePayment});
}

void CashierCounter_Card::Release() {
    CashierCounter::Release();
    for (const auto& key : _setup.btnNum) ClearOnClick({key});
    ClearOnClick({_setup.btnDecimal, _setup.btnDelete, _setup.btnClear});
}

void CashierCounter_Card::AddDigit(const std::string& digit) {
    // Avoids a leading zero: "0" then 5 gives "5", while "0." then 5 gives "0.5".
    if (_enteredAmount == "0") _enteredAmount.clear();
    _enteredAmount += digit;
    UpdateUI();
}

void CashierCounter_Card::AddDecimal() {
    PlayClick();
    if (_setup.isRoomNumber) {
        // The reset to "0" lets `AddDigit` replace the text with the whole id. With no room
        // available, "0" stays.
        ClearInput();
        if (const auto room = Main::Instance()->RoomManager()->GetAvailableRoom()) AddDigit(ToText(room->ID()));
        return;
    }
    // A second point is ignored, as the text would no longer be a number.
    if (_enteredAmount.find('.') != std::string::npos) return;
    _enteredAmount += _enteredAmount.empty() ? "0." : ".";
    UpdateUI();
}

void CashierCounter_Card::DeleteLastDigit() {
    PlayClick();
    if (!_enteredAmount.empty()) _enteredAmount.pop_back();
    UpdateUI();
}

void CashierCounter_Card::ClearInput() {
    PlayClick();
    _enteredAmount = "0";
    UpdateUI();
}

void CashierCounter_Card::UpdateUI() {
    const std::string shown = _enteredAmount.empty() ? "0" : _enteredAmount;
    SetText(_setup.inputDisplay, shown);
    const auto amount = Parse<double>(shown);
    const auto main = Main::Instance();
    // Text that does not parse leaves the desk's last figure in place.
    if (amount && main && main->PaymentManager()) main->PaymentManager()->SetCardInput(Money::FromReal(*amount));
}

void CashierCounter_Card::ValidatePayment() {
    PlayClick();
    Submit(Parse<double>(_enteredAmount));
}

}
