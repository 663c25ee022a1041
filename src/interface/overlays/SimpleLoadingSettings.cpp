/*
 * Reads the loading overlay's looks from a JSON settings asset. Each face becomes a record only if
 * its key holds an object, and a value that cannot be read falls back to the default in the
 * struct.
 */
#include "interface/overlays/SimpleLoadingSettings.h"

#include "platform/core/Format.h"
#include "platform/system/SettingsAssets.h"

namespace Quillfern::inline Util {

// Gives "Quillfern/SimpleLoadingSettings".
std::string SimpleLoadingSettings::SettingsPath() { return Format("{0}/{1}", FOLDER_SETTINGS, FILE_SETTINGS); }

SimpleLoadingSettings SimpleLoadingSettings::Load() {
    // A missing asset turns into an empty Json, in which neither key holds an object, so both
    // optionals stay empty.
    const Json asset = SettingsAssets::Load(SettingsPath()).value_or(Json());
    SimpleLoadingSettings settings;
    if (const Json& json = asset["_fullOfScreen"]; json.IsObject()) {
        FullOfScreen cover;
        // Text that does not parse as a colour keeps the struct's black.
        cover.DimdColor = Color::Parse(json["DimdColor"].AsString()).value_or(cover.DimdColor);
        cover.Thumbnail = Sprite::Load(json["Thumbnail"].AsString());
        cover.Duration_show = json["Duration_show"].AsFloat(cover.Duration_show);
        cover.Duration_hide = json["Duration_hide"].AsFloat(cover.Duration_hide);
        settings.FullOfScreenInfo = cover;
    }
    if (const Json& json = asset["_partsOfScreen"]; json.IsObject()) {
        PartsOfScreen spinner;
        spinner.DimdColor = Color::Parse(json["DimdColor"].AsString()).value_or(spinner.DimdColor);
        spinner.LoadingIcon = Sprite::Load(json["LoadingIcon"].AsString());
        // Compared exactly: another spelling, such as "heartbeat", leaves the style at Rotation.
        if (json["DirectingStyle"].AsString() == "HeartBeat") {
            spinner.DirectingStyle = EPartsOfScreenIconDirectingStyle::HeartBeat;
        }
        spinner.DirectingSpeed = json["DirectingSpeed"].AsFloat(spinner.DirectingSpeed);
        settings.PartsOfScreenInfo = spinner;
    }
    return settings;
}

}
