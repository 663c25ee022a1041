#pragma once

#include "platform/core/Event.h"
#include "platform/core/Money.h"
#include "state/ManagerBase.h"
#include "state/saves/ECurrency.h"

namespace Orvanstead {

class SaveData_Inventory;

/// The player's money and energy. Nothing here asks whether an amount can be afforded.
class Facade_Inventory final : public ManagerBase<Facade_Inventory> {
    // The property `Money` hides the type within the class.
    using Amount = Platform::Money;

public:
    /// For money.
    static inline Event<ECurrency, Amount> OnChangeCurrency_Float;
    /// For energy.
    static inline Event<ECurrency, int> OnChangeCurrency_Int;

    static Amount Money() { return GetCurrencyAmount(ECurrency::Money); }
    static void SetMoney(Amount money) { SetCurrencyAmount(ECurrency::Money, money); }
    /// The whole part of what is stored.
    static int Energy() { return static_cast<int>(GetCurrencyAmount(ECurrency::Energy).WholeDollars()); }
    static void SetEnergy(int energy) { SetCurrencyAmount(ECurrency::Energy, Amount::Dollars(energy)); }

    /// Within a billion either way. The first read of an amount outside that stores it corrected, so that what is
    /// shown is what is saved.
    static Amount GetCurrencyAmount(ECurrency currencyType);
    /// Books a change of money into today's income or spending.
    static void SetCurrencyAmount(ECurrency currencyType, Amount amount);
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
