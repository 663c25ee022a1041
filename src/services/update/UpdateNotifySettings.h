/*
 * Holds the update popup's template path, with a built-in default and a loader.
 */
#pragma once

#include <optional>
#include <string>

namespace Quillfern::inline Core {

struct UpdateNotifySettings {
    static constexpr const char* SettingsPath = "Quillfern/UpdateNotifySettings";

    std::string ViewPrefabPath = "QF_UpdateNotifyPopup/UpdateNotifyPopupView";

    static std::optional<UpdateNotifySettings> Load();
};

}
