#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Namespaces.h"

namespace Quillfern {

struct CheatStatusData {
    std::int32_t GroupCheatHash = 0;
    std::string Status;
};

/// What the console remembers across runs, in "cheat_metafile.json". Every change is written at once.
class CheatMetaData {
public:
    static std::string FILE_PATH();
    /// A fresh record when the file is missing or cannot be read.
    static CheatMetaData CreateMetaData();
    /// The key under which a status is stored, for the text "group_name".
    static std::int32_t Hash(std::string_view text);
    /// A check box's status: "True" or "False" in any case.
    static std::optional<bool> ParseBool(std::string_view status);

    int LastSelectGroupIndex() const { return _lastSelectGroupIndex; }
    void SetLastSelectGroupIndex(int index);

    std::string GetStatus(const std::string& groupName, const std::string& cheatName);
    void SetStatus(const std::string& groupName, const std::string& cheatName, std::string status);
    CheatStatusData& GetorCreateCheatItemData(const std::string& groupName, const std::string& cheatName);
    void SaveMetaData() const;

private:
    int _lastSelectGroupIndex = 0;
    std::vector<CheatStatusData> _cheatStatusDatas;
};

}
