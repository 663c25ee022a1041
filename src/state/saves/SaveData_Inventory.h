#pragma once

#include <map>
#include <string>

#include "platform/core/Money.h"
#include "state/saves/ECurrency.h"
#include "state/saves/SaveDataBase.h"

namespace Orvanstead {

/// Money and energy. Game code goes through `Facade_Inventory`.
///
/// Both are held exactly, as `Money`: energy is a whole amount, and is written as before, as a real number.
class SaveData_Inventory final : public SaveDataBase {
public:
    static constexpr std::string_view FILE_NAME = "save_inventory";
    static constexpr std::string_view DOC_NAME = "inventory";

    SaveData_Inventory() : SaveDataBase(FILE_NAME) {}

    /// The currency's key in the file; empty, after an error, when it has none.
    static std::string ConvertKey(ECurrency currencyType);

    void OnSave(SaveNode& node) const override;
    void OnLoad(const SaveNode* node) override;

    Money GetCurrencyAmount(ECurrency currencyType) const;
    void SetCurrencyAmount(ECurrency currencyType, Money amount) { _currencyDict[currencyType] = amount; }
    void AddCurrencyAmount(ECurrency currencyType, Money amount) { _currencyDict[currencyType] += amount; }

private:
    std::map<ECurrency, Money> _currencyDict;
};

}
