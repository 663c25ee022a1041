/*
 * Takes the energy amount from the inventory facade and its text from `ToCurrencyStr`.
 */
#include "interface/currency/EnergyHUD.h"

#include "interface/currency/CurrencyHelper.h"
#include "state/facades/Facade_Inventory.h"

namespace Orvanstead {

std::string EnergyHUD::GetCurrencyUnit(int currencyCount) { return CurrencyHelper::ToCurrencyStr(currencyCount); }

int EnergyHUD::GetCurrencyValue_FromUserData() const { return Facade_Inventory::Energy(); }

}
