#pragma once

#include <cstdint>
#include <vector>

#include "interface/popups/cashier/CashierCounter.h"

namespace Orvanstead {

/// Counts out the change in bills and coins, which land on the desk.
class CashierCounter_Cash final : public CashierCounter {
public:
    /// Name each button's object after its field, with an underscore in front: `_btnOK`, `_btnDollar50`.
    struct Setup {
        Ref<GroupFader> canvasGroup;
        Ref<Button> btnOK;
        Ref<Label> inputDisplay;
        Ref<Button> btnDollar50;
        Ref<Button> btnDollar20;
        Ref<Button> btnDollar10;
        Ref<Button> btnDollar5;
        Ref<Button> btnDollar1;
        Ref<Button> btnCent50;
        Ref<Button> btnCent25;
        Ref<Button> btnCent10;
        Ref<Button> btnCent5;
        Ref<Button> btnCent1;
        Ref<Button> btnUndo;
        Ref<Button> btnReset;
    };

    explicit CashierCounter_Cash(Setup setup)
        : CashierCounter(ECounterType::Cash, setup.canvasGroup, setup.btnOK), _setup(std::move(setup)) {}

    void Init(bool active, const PopupData_CashierCounter& request) override;
    void Release() override;

private:
    void AddAmount(int cents);
    void Undo();
    void ResetInput();
    void UpdateUI();
    void ValidatePayment();
    static void PlaySound(bool isCoin);
    Money EnteredAmount() const;

    Setup _setup;
    /// In cents, so that no number of coins can drift off the sum.
    std::int64_t _enteredCents = 0;
    /// The sums before the latest presses.
    std::vector<std::int64_t> _amountHistory;
};

}
