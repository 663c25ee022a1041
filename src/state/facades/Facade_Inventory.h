#pragma once

#include "platform/core/Event.h"
#include "state/ManagerBase.h"
#include "state/saves/ECurrency.h"

namespace Orvanstead {

class SaveData_Inventory;

/// The player's money and energy. Nothing here asks whether an amount can be afforded.
class Facade_Inventory final : public ManagerBase<Facade_Inventory> {
public:
    /// For money.
    static inline Event<ECurrency, float> OnChangeCurrency_Float;
    /// For energy.
    static inline Event<ECurrency, int> OnChangeCurrency_Int;

    static float Money() { return GetCurrencyAmount(ECurrency::Money); }
    static void SetMoney(float money) { SetCurrencyAmount(ECurrency::Money, money); }
    static int Energy() { return static_cast<int>(GetCurrencyAmount(ECurrency::Energy)); }
    static void SetEnergy(int energy) { SetCurrencyAmount(ECurrency::Energy, static_cast<float>(energy)); }

    /// Always finite, and within the range of an `int`.
    static float GetCurrencyAmount(ECurrency currencyType);
    /// Books a change of money into today's income or spending.
    static void SetCurrencyAmount(ECurrency currencyType, float amount);
    /// Books nothing.
    static void AddCurrencyAmount(ECurrency currencyType, int amount);

    static void ReserveSave();
    static void ReserveLoosySave();

private:
    static void SaveAndAnnounce(ECurrency currencyType);

    bool OnInit() override;
    void OnRelease() override;

    Ref<SaveData_Inventory> _saveData;
};

}
