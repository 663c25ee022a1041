#pragma once

#include <array>
#include <string>

#include "interface/popups/cashier/CashierCounter.h"

namespace Orvanstead {

/// The keypad for the amount of a card payment.
class CashierCounter_Card final : public CashierCounter {
public:
    /// Name the keys' objects `_btnOK`, `_btnNum0` to `_btnNum9`, `_btnDecimal`, `_btnClear` and `_btnDelete`.
    struct Setup {
        Ref<GroupFader> canvasGroup;
        Ref<Button> btnOK;
        /// Gets the text as typed, which may be of any length.
        Ref<Label> inputDisplay;
        /// By digit.
        std::array<Ref<Button>, 10> btnNum;
        Ref<Button> btnDecimal;
        Ref<Button> btnClear;
        Ref<Button> btnDelete;
        /// Makes the point key type the number of a free room instead.
        bool isRoomNumber = false;
    };

    explicit CashierCounter_Card(Setup setup)
        : CashierCounter(ECounterType::Card, setup.canvasGroup, setup.btnOK), _setup(std::move(setup)) {}

    void Init(bool active, const PopupData_CashierCounter& request) override;
    void Release() override;

private:
    void AddDigit(const std::string& digit);
    void AddDecimal();
    void DeleteLastDigit();
    void ClearInput();
    void UpdateUI();
    void ValidatePayment();

    Setup _setup;
    std::string _enteredAmount;
};

}
