#pragma once

#include "state/saves/SaveDataBase.h"

namespace Orvanstead {

/// The cans in storage. Game code goes through `Facade_StorageItem`.
class SaveData_StorageItem final : public SaveDataBase {
public:
    static constexpr std::string_view FILE_NAME = "save_storageitem";

    SaveData_StorageItem() : SaveDataBase(FILE_NAME) {}

    void OnSave(SaveNode& node) const override;
    void OnLoad(const SaveNode* node) override;
    /// Gathers every value for a copy elsewhere, of which there is none.
    void OnUpdateData() const;

    int Can1Cnt = 0;
    int Can2Cnt = 0;
    int Can3Cnt = 0;
};

}
