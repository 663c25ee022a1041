/*
 * Builds the toast settings from a JSON asset, starting from the defaults the struct declares and
 * replacing them field by field. A missing asset gives an empty result, not a default object.
 */
#include "interface/overlays/SimpleToastMessageSettings.h"

#include "platform/system/SettingsAssets.h"

namespace Quillfern::inline Util::inline STM {

std::optional<SimpleToastMessageSettings> SimpleToastMessageSettings::Load() {
    const std::optional<Json> found = SettingsAssets::Load(RESOURCE_PATH);
    if (!found) return {};
    const Json& asset = *found;
    // Text that does not parse as a colour leaves the field's default standing.
    const auto read = [](const Json& json, Color& color) { color = Color::Parse(json.AsString()).value_or(color); };

    SimpleToastMessageSettings settings;
    settings.BgSprite = Sprite::Load(asset["_bgSprite"].AsString());
    read(asset["_bgColor"], settings.BgColor);
    settings.PositionOffset = {asset["_posOffset"][0].AsFloat(), asset["_posOffset"][1].AsFloat()};
    // Any other name, a misspelt one included, keeps the bold default.
    if (asset["_fontAsset"].AsString() == "Medium") settings.FontAsset = FontWeight::Medium;
    read(asset["_fontMaterial"]["outline"], settings.FontMaterial.outline);
    read(asset["_fontMaterial"]["shadow"], settings.FontMaterial.shadow);
    settings.SortingOrder = asset["_sortingOrder"].AsInt(settings.SortingOrder);
    return settings;
}

}
