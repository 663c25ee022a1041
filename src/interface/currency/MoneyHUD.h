#pragma once

#include "interface/currency/InventoryHUD.h"

namespace Orvanstead {

/// Shows the money to the cent, without a currency sign.
class MoneyHUD final : public InventoryHUD<MoneyHUD, CurrencyHUDBase_Float, ECurrency::Money> {
public:
    using InventoryHUD::InventoryHUD;

private:
    Money GetCurrencyValue_FromUserData() const override;
    std::string ValueToString(const Money& value) const override;
};

}
