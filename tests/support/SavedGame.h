#pragma once

#include <string>
#include <string_view>

#include "foundation/files/FileSaveUtil.h"
#include "state/ProgramLoader.h"
#include "state/saves/SaveDataManager.h"

namespace Testing {

inline constexpr std::string_view PROGRESS_FILE = "save_gameprogress";
inline constexpr std::string_view INVENTORY_FILE = "save_inventory";

/// The text inside a save file's encoding; empty when there is no file.
inline std::string ReadSave(std::string_view file) { return Quillfern::FileSaveUtil::Load(file); }
inline void WriteSave(std::string_view file, std::string_view text) { Quillfern::FileSaveUtil::Save(file, text); }

/// Adds entries to a save file. A key that comes twice takes its later value, so these win over those before.
inline void OverrideSave(std::string_view file, const std::string& entries) {
    std::string text = ReadSave(file);
    WriteSave(file, text.insert(text.size() - 1, "," + entries));
}

/// Loads the records from the data folder, as a new process would. The facades lose their handlers.
inline void LoadSavedGame() {
    Orvanstead::ProgramLoader::ReleaseDatas();
    Orvanstead::ProgramLoader::LoadDatas();
    Orvanstead::SaveDataManager::LoadAll();
    Orvanstead::ProgramLoader::InitFacade();
}

}
