/*
 * Plugs energy into the shared inventory counter, adding just the amount's source and its text.
 */
#pragma once

#include "interface/currency/InventoryHUD.h"

namespace Orvanstead {

/// Shows the energy, shortened to thousands and millions.
class EnergyHUD final : public InventoryHUD<EnergyHUD, CurrencyHUDBase, ECurrency::Energy> {
public:
    using InventoryHUD::InventoryHUD;

    // Static, so an amount can be formatted without a counter.
    static std::string GetCurrencyUnit(int currencyCount);

private:
    int GetCurrencyValue_FromUserData() const override;
    std::string ValueToString(const int& value) const override { return GetCurrencyUnit(value); }
};

}
