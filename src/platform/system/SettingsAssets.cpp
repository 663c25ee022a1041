/*
 * Loads settings files as JSON objects and lays overrides kept in memory on top. `Override` only
 * records a member, so it shows in later calls of `Load` and not in settings already handed out.
 */
#include "platform/system/SettingsAssets.h"

#include "platform/core/Log.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"

namespace Platform::SettingsAssets {
namespace {

/// One member for each resource path, holding the members that replace the file's.
Json overrides;

}

std::optional<Json> Load(std::string_view resourcePath) {
    const std::string path = Assets::Path("settings/" + std::string(resourcePath) + ".json");
    if (!Files::Exists(path)) return std::nullopt;
    try {
        Json settings = Json::ParseObject(Files::ReadText(path));
        // Replaces top-level members whole: overriding "fade" drops whatever else the file had
        // inside "fade".
        for (const auto& [name, value] : overrides[resourcePath].Members()) settings.Set(name, value);
        return settings;
    } catch (const std::runtime_error& error) {
        Log::Error("The settings in '" + path + "' cannot be read: " + error.what());
        return std::nullopt;
    }
}

void Override(std::string_view resourcePath, std::string_view member, Json value) {
    // Works on a copy, since lookup is read-only. A path without overrides gives null, which `Set`
    // turns into an object.
    Json members = overrides[resourcePath];
    members.Set(member, std::move(value));
    overrides.Set(resourcePath, std::move(members));
}

}
