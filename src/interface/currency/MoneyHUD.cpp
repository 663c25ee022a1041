/*
 * Reads the money from the inventory and formats it with two decimals for the counter.
 */
#include "interface/currency/MoneyHUD.h"

#include "state/facades/Facade_Inventory.h"

namespace Orvanstead {

Money MoneyHUD::GetCurrencyValue_FromUserData() const { return Facade_Inventory::Money(); }

std::string MoneyHUD::ValueToString(const Money& value) const { return Format("{0:F2}", value); }

}
