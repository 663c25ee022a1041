/*
 * Stores the amount of each currency under a key of its own and reads it back. Saving and loading
 * walk the same list of currencies and both ask ConvertKey for the key, so a new currency needs a
 * key there.
 */
#include "state/saves/SaveData_Inventory.h"

#include "foundation/logging/LogClassPrinter.h"
#include "platform/core/Format.h"

namespace Orvanstead {
namespace {

float ToFloat(Money amount) { return static_cast<float>(amount.ToReal()); }

}

std::string SaveData_Inventory::ConvertKey(ECurrency currencyType) {
    if (currencyType == ECurrency::Money) return "money";
    if (currencyType == ECurrency::Energy) return "energy";

    // Static, so the printer is built at the first failing call and then reused.
    static const LogClassPrinter logPrinter("SaveData_Inventory", "#C6A453");
    const std::string name = currencyType == ECurrency::Unknown ? "Unknown" : ToText(static_cast<int>(currencyType));
    logPrinter.Error("ConvertKey", Format("currencyType({0})에 대응되는 Key값이 없습니다.", name));
    return "";
}

void SaveData_Inventory::OnSave(SaveNode& node) const {
    for (const ECurrency currency : EnumUtil::GetValues(ECurrency::Unknown)) {
        const Money amount = GetCurrencyAmount(currency);
        node.Add(ConvertKey(currency), currency == ECurrency::Money ? SaveNode(amount) : SaveNode(ToFloat(amount)));
    }
}

void SaveData_Inventory::OnLoad(const SaveNode* node) {
    if (!node) return;
    for (const ECurrency currency : EnumUtil::GetValues(ECurrency::Unknown)) {
        // A key missing from the file resets that currency to Money() and does not keep the amount
        // held before.
        SetCurrencyAmount(currency, node->Get(ConvertKey(currency), Money()));
    }
}

Money SaveData_Inventory::GetCurrencyAmount(ECurrency currencyType) const {
    // Uses find because operator[] would insert an entry, which a const method cannot do.
    const auto entry = _currencyDict.find(currencyType);
    return entry == _currencyDict.end() ? Money() : entry->second;
}

}
