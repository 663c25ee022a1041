/*
 * Loads the asset anew at each call and copies its fields into a struct that the caller owns.
 */
#include "foundation/settings/Endpoints.h"

#include "foundation/Namespaces.h"
#include "platform/system/SettingsAssets.h"

namespace Quillfern::inline BuildTools {

Endpoints Endpoints::Load() {
    // A missing asset becomes a null `Json`, whose fields read as empty text, so it looks the same
    // as one with nothing filled in.
    const Json asset = SettingsAssets::Load(RESOURCE_PATH).value_or(Json());
    return {.geolocation = asset["geolocation"].AsString(),
            .database = asset["database"].AsString(),
            .chat = asset["chat"].AsString(),
            .developerChannel = asset["developerChannel"].AsString(),
            .deployAllChannel = asset["deployAllChannel"].AsString(),
            .supportAddress = asset["supportAddress"].AsString(),
            .instagram = asset["instagram"].AsString(),
            .youtube = asset["youtube"].AsString(),
            .tikTok = asset["tikTok"].AsString()};
}

}
