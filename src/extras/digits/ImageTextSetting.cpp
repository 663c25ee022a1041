/*
 * Reads the settings asset once, at the first use, and keeps it for the rest of the run. Each
 * theme entry is turned into sprites, pivots and sizes in the order of the list, which `DataOf`
 * later relies on.
 */
#include "extras/digits/ImageTextSetting.h"

#include "platform/system/SettingsAssets.h"

namespace Quillfern::inline UI {
namespace {

// Each coordinate falls back by itself, so an entry may give only one of the two.
Vec2 ReadPair(const Json& pair, Vec2 fallback) {
    return {pair["x"].AsFloat(fallback.x), pair["y"].AsFloat(fallback.y)};
}

ImageTextThemeData ReadTheme(const Json& entry) {
    ImageTextThemeData data;
    data.Theme = static_cast<ImageTextTheme>(entry["theme"].AsInt());
    for (const Json& item : entry["characters"].Items()) {
        ImageMetaData& character = data.characters.emplace_back();
        character.CharacterImagePath = item["path"].AsString();
        character.Sprite = Sprite::Load(item["sprite"].AsString());
        character.Pivot = ReadPair(item["pivot"], character.Pivot);
        character.Size = ReadPair(item["size"], character.Size);
    }
    return data;
}

}

ImageTextSetting::ImageTextSetting() {
    // A missing asset is read as an empty one.
    const Json asset = SettingsAssets::Load(RESOURCE_PATH).value_or(Json());
    _setInnerObjectPool = asset["setInnerObjectPool"].AsBool();
    _baseImageTextPrefabPath = asset["baseImageTextPrefabPath"].AsString();
    for (const Json& entry : asset["datas"].Items()) _datas.push_back(ReadTheme(entry));
}

const ImageTextSetting& ImageTextSetting::Instance() {
    static const ImageTextSetting instance;
    return instance;
}

const ImageTextThemeData& ImageTextSetting::DataOf(ImageTextTheme theme) {
    static const ImageTextThemeData none;
    // `Theme02` is 2 and so finds entry 1. `None` is 0, which wraps round to the largest index and
    // fails the bounds check below.
    const std::size_t index = static_cast<std::size_t>(theme) - 1;
    return index < ImageTextThemeDatas().size() ? ImageTextThemeDatas()[index] : none;
}

}
