#include "state/facades/Facade_Inventory.h"

#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Plausible.h"
#include "state/saves/SaveDataManager.h"
#include "state/saves/SaveData_Inventory.h"

namespace Orvanstead {

float Facade_Inventory::GetCurrencyAmount(ECurrency currencyType) {
    const auto& record = Instance()._saveData;
    return record ? Plausible::Amount(record->GetCurrencyAmount(currencyType)) : 0;
}

void Facade_Inventory::SetCurrencyAmount(ECurrency currencyType, float amount) {
    const auto record = Instance()._saveData;
    if (!record) return;
    amount = Plausible::Amount(amount);
    const float change = amount - GetCurrencyAmount(currencyType);
    record->SetCurrencyAmount(currencyType, amount);
    SaveAndAnnounce(currencyType);
    if (currencyType != ECurrency::Money) return;

    const auto book = change >= 0 ? Facade_GameProgress::AddDayIncome : Facade_GameProgress::AddDaySpending;
    book(Facade_GameProgress::GameDay(), change);
}

void Facade_Inventory::AddCurrencyAmount(ECurrency currencyType, int amount) {
    const auto record = Instance()._saveData;
    if (!record) return;
    record->AddCurrencyAmount(currencyType, static_cast<float>(amount));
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
    const float amount = GetCurrencyAmount(currencyType);
    if (currencyType == ECurrency::Money) return OnChangeCurrency_Float(currencyType, amount);
    OnChangeCurrency_Int(currencyType, static_cast<int>(amount));
}

bool Facade_Inventory::OnInit() {
    _saveData = SaveDataManager::GetData<SaveData_Inventory>();
    return static_cast<bool>(_saveData);
}

void Facade_Inventory::OnRelease() {
    _saveData = {};
    OnChangeCurrency_Float.Clear();
    OnChangeCurrency_Int.Clear();
}

}
