/*
 * Reads the update popup's template path from its settings asset.
 */
#include "services/update/UpdateNotifySettings.h"

#include "platform/system/SettingsAssets.h"

namespace Quillfern::inline Core {

std::optional<UpdateNotifySettings> UpdateNotifySettings::Load() {
    const auto asset = Platform::SettingsAssets::Load(SettingsPath);
    if (!asset) return std::nullopt;
    UpdateNotifySettings settings;
    // The member's default is the fallback, so an asset without this key keeps the built-in path.
    settings.ViewPrefabPath = (*asset)["_viewPrefabPath"].AsString(settings.ViewPrefabPath);
    return settings;
}

}
