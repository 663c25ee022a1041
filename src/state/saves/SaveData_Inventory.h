#pragma once

#include <map>
#include <string>

#include "state/saves/ECurrency.h"
#include "state/saves/SaveDataBase.h"

namespace Orvanstead {

/// Money and energy. Game code goes through `Facade_Inventory`.
class SaveData_Inventory final : public SaveDataBase {
public:
    static constexpr std::string_view FILE_NAME = "save_inventory";
    static constexpr std::string_view DOC_NAME = "inventory";

    SaveData_Inventory() : SaveDataBase(FILE_NAME) {}

    /// The currency's key in the file; empty, after an error, when it has none.
    static std::string ConvertKey(ECurrency currencyType);

    void OnSave(SaveNode& node) const override;
    void OnLoad(const SaveNode* node) override;

    float GetCurrencyAmount(ECurrency currencyType) const;
    void SetCurrencyAmount(ECurrency currencyType, float amount) { _currencyDict[currencyType] = amount; }
    void AddCurrencyAmount(ECurrency currencyType, float amount) { _currencyDict[currencyType] += amount; }

private:
    std::map<ECurrency, float> _currencyDict;
};

}
