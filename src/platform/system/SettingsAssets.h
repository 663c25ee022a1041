#pragma once

#include <optional>
#include <string_view>

#include "platform/system/Json.h"

/// Settings assets by resource path: "Quillfern/BuildSetting" is `assets/settings/Quillfern/BuildSetting.json`.
namespace Platform::SettingsAssets {

/// Reads the file anew, so keep the result. Nothing when it is missing, or malformed (which is logged).
std::optional<Json> Load(std::string_view resourcePath);

/// Replaces one member in every later `Load`, for this run only: how a command-line option reaches a setting.
void Override(std::string_view resourcePath, std::string_view member, Json value);

}
