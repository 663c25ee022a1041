/*
 * Keeps money and energy in the inventory record and bounds them on reading. Both ways of changing
 * an amount end in `SaveAndAnnounce`, which reserves the save, reads the amount back through the
 * getter and raises the event for its kind. Setting money also books the difference to the current
 * day in `Facade_GameProgress`.
 */
#include "state/facades/Facade_Inventory.h"

#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Plausible.h"
#include "state/saves/SaveDataManager.h"
#include "state/saves/SaveData_Inventory.h"

namespace Orvanstead {

Money Facade_Inventory::GetCurrencyAmount(ECurrency currencyType) {
    const auto& record = Instance()._saveData;
    if (!record) return {};
    const Amount stored = record->GetCurrencyAmount(currencyType);
    const Amount amount = Plausible::Amount(stored);
    if (amount != stored) {
        // Written straight to the record, so that mending raises no event and books nothing.
        record->SetCurrencyAmount(currencyType, amount);
        record->ReserveSave(1);
    }
    return amount;
}

void Facade_Inventory::SetCurrencyAmount(ECurrency currencyType, Amount amount) {
    const auto record = Instance()._saveData;
    if (!record) return;
    amount = Plausible::Amount(amount);
    // Taken before the store, after which it would be zero. Going from 100 to 70 gives -30, booked
    // as spending; an unchanged amount books an income of zero.
    const Amount change = amount - GetCurrencyAmount(currencyType);
    record->SetCurrencyAmount(currencyType, amount);
    SaveAndAnnounce(currencyType);
    if (currencyType != ECurrency::Money) return;

    const auto book = change >= Amount() ? Facade_GameProgress::AddDayIncome : Facade_GameProgress::AddDaySpending;
    book(Facade_GameProgress::GameDay(), change);
}

void Facade_Inventory::AddCurrencyAmount(ECurrency currencyType, int amount) {
    const auto record = Instance()._saveData;
    if (!record) return;
    record->AddCurrencyAmount(currencyType, Amount::Dollars(amount));
    SaveAndAnnounce(currencyType);
}

void Facade_Inventory::ReserveSave() {
    if (const auto record = Instance()._saveData) record->ReserveSave(1);
}

void Facade_Inventory::ReserveLoosySave() {
    if (const auto record = Instance()._saveData) record->ReserveLoosySave();
}

void Facade_Inventory::SaveAndAnnounce(ECurrency currencyType) {
    ReserveSave();
    const Amount amount = GetCurrencyAmount(currencyType);
    if (currencyType == ECurrency::Money) return OnChangeCurrency_Float(currencyType, amount);
    OnChangeCurrency_Int(currencyType, static_cast<int>(amount.WholeDollars()));
}

bool Facade_Inventory::OnInit() {
    _saveData = SaveDataManager::GetData<SaveData_Inventory>();
    return static_cast<bool>(_saveData);
}

void Facade_Inventory::OnRelease() {
    _saveData = {};
    // The events are static, so listeners would otherwise outlast this instance.
    OnChangeCurrency_Float.Clear();
    OnChangeCurrency_Int.Clear();
}

}
