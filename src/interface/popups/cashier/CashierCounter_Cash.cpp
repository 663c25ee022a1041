/*
 * Adds up change as the player presses bill and coin buttons, and keeps the sum, the undo history
 * and the money on the desk in step. One table drives the binding and unbinding of the money
 * buttons. Each press stores the previous sum, adds its cents and spawns one piece, so that an
 * undo can restore one sum and take back one piece.
 */
#include "interface/popups/cashier/CashierCounter_Cash.h"

#include "foundation/audio/AudioUtil.h"
#include "hotel/desk/PaymentManager.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"
#include "state/Main.h"

namespace Orvanstead {
namespace {

constexpr int CENTS_PER_DOLLAR = 100;
/// A full history is emptied whole.
constexpr std::size_t MAX_HISTORY_SIZE = 15;

using Keys = CashierCounter_Cash::Setup;

struct Denomination {
    // A pointer to member, so that one constant table serves any panel's own `Setup`.
    Ref<Button> Keys::*button;
    int cents;
    EMoneyType money;
};

constexpr Denomination DENOMINATIONS[] = {
    {&Keys::btnDollar50, 5000, EMoneyType::Dollar50}, {&Keys::btnDollar20, 2000, EMoneyType::Dollar20},
    {&Keys::btnDollar10, 1000, EMoneyType::Dollar10}, {&Keys::btnDollar5, 500, EMoneyType::Dollar5},
    {&Keys::btnDollar1, 100, EMoneyType::Dollar1},    {&Keys::btnCent50, 50, EMoneyType::Cent50},
    {&Keys::btnCent25, 25, EMoneyType::Cent20},       {&Keys::btnCent10, 10, EMoneyType::Cent10},
    {&Keys::btnCent5, 5, EMoneyType::Cent5},          {&Keys::btnCent1, 1, EMoneyType::Cent1},
};

// Looked up anew on each call and possibly null, so callers test it first.
Ref<PaymentManager> Desk() { return Main::Instance() ? Main::Instance()->PaymentManager() : nullptr; }

void ClearDesk() {
    if (Desk()) Desk()->ResetCashMoney();
}

}

void CashierCounter_Cash::Init(bool active, const PopupData_CashierCounter& request) {
    CashierCounter::Init(active, request);
    _enteredCents = 0;
    _amountHistory.clear();
    // Runs for hidden panels too, so opening the popup for any kind of input clears the desk.
    ClearDesk();

    for (const Denomination& denomination : DENOMINATIONS) {
        const auto lay = [this, denomination] {
            AddAmount(denomination.cents);
            // Below 100 cents counts as a coin: 50 plays the coin sound, 100 a bill sound.
            PlaySound(denomination.cents < CENTS_PER_DOLLAR);
            if (Desk()) Desk()->SpawnCashMoney(denomination.money);
        };
        SetOnClick(_setup.*denomination.button, {this, lay});
    }
    SetOnClick(_setup.btnUndo, {this, &CashierCounter_Cash::Undo});
    SetOnClick(_setup.btnReset, {this, &CashierCounter_Cash::ResetInput});
    SetOnClick(_setup.btnOK, {this, &CashierCounter_Cash::ValidatePayment});
    UpdateUI();
}

void CashierCounter_Cash::Release() {
    CashierCounter::Release();
    for (const Denomination& denomination : DENOMINATIONS) ClearOnClick({_setup.*denomination.button});
    ClearOnClick({_setup.btnUndo, _setup.btnReset});
}

void CashierCounter_Cash::AddAmount(int cents) {
    // The 16th press finds 15 entries, drops them and stores the current sum. One undo then goes
    // back to the sum after 15 presses, and the next resets everything.
    if (_amountHistory.size() >= MAX_HISTORY_SIZE) _amountHistory.clear();
    // Stored before the addition: pressing 20 and then 5 dollars leaves 0 and 2000 here with a sum
    // of 2500, so an undo returns to 2000.
    _amountHistory.push_back(_enteredCents);
    _enteredCents += cents;
    UpdateUI();
}

void CashierCounter_Cash::Undo() {
    // With nothing left to undo the sum drops to 0, and so must what lies on the desk.
    if (_amountHistory.empty()) return ResetInput();
    _enteredCents = _amountHistory.back();
    _amountHistory.pop_back();
    UpdateUI();
    PlayClick();
    if (Desk()) Desk()->UndoLastCashMoney();
}

void CashierCounter_Cash::ResetInput() {
    _enteredCents = 0;
    _amountHistory.clear();
    UpdateUI();
    PlayClick();
    ClearDesk();
}

void CashierCounter_Cash::UpdateUI() {
    SetText(_setup.inputDisplay, Format("${0:F2}", EnteredAmount()));
    if (Desk()) Desk()->SetCashInput(EnteredAmount());
    PlayClick();
}

void CashierCounter_Cash::ValidatePayment() {
    // The desk is cleared only on success; after a refusal the money stays and can be corrected.
    if (Submit(EnteredAmount().ToReal())) ClearDesk();
}

void CashierCounter_Cash::PlaySound(bool isCoin) {
    using enum AudioUtil::ESFXType;
    constexpr AudioUtil::ESFXType BILLS[] = {Cash_Paper_Button1, Cash_Paper_Button2, Cash_Paper_Button3};
    AudioUtil::PlaySFX(isCoin ? Cash_Coin_Button : Random::Decor().Pick(BILLS));
}

Money CashierCounter_Cash::EnteredAmount() const { return Money::Cents(_enteredCents); }

}
