/*
 * Keeps, for each theme, a list of pools whose position is the character's number. `Lay` makes and
 * configures the objects, `Adopt` fills the pools and enters them in the table, and the lookups
 * then go through `Find`. Nothing can be fetched from a theme that was laid but not adopted.
 */
#include "extras/digits/ThemePools.h"

#include "extras/digits/ImageTextPool.h"
#include "extras/digits/ThemeModule.h"

namespace Quillfern::inline UI {

Sprite ThemePools::GetProperSpriteFromResources(const std::string& path) {
    Sprite sprite = Sprite::Load(path);
    if (!sprite) Log::Error("There is no proper sprite in path : " + path);
    return sprite;
}

// Reads the sprite from the pool itself, without taking a character out of it.
Sprite ThemePools::GetTargetSprite(ImageTextTheme theme, CharacterType index) const {
    const Ref<ImageTextPool> pool = Find(theme, index);
    return pool ? pool->GetSprite() : Sprite();
}

Ref<ImageTextModuleOnCanvas> ThemePools::GetImageTextFromObjectPool(ImageTextTheme theme, CharacterType index,
                                                                    const Ref<Object>& parent) const {
    // `None` and an unknown theme give nothing without an error; only a character missing from a
    // known theme is logged.
    if (index == CharacterType::None || !Has(theme)) return {};
    const Ref<ImageTextPool> pool = Find(theme, index);
    if (!pool) {
        Log::Error("GetImageTextFromObjectPool error, out of length");
        return {};
    }
    Ref<ImageTextModuleOnCanvas> item = pool->Get();
    if (item) item->SetParent(parent);
    return item;
}

Object& ThemePools::Lay(Object& parent, ImageTextTheme theme, const ImageTextThemeData& data) {
    constexpr int CREATE_COUNT = 5;
    Object& themeObject = parent.AddChild(ToString(theme));
    themeObject.Add<ThemeModule>().SetTheme(theme);
    for (int i = 0; i < data.GetImagePathCounts(); ++i) {
        auto& pool = themeObject.AddChild(ToText(i)).Add<ImageTextPool>();
        // Type, capacity, sprite and pivot are set before `Adopt` calls the pool's `Init`, which
        // passes them on to the copies.
        pool.SetEnumType(static_cast<CharacterType>(i));
        pool.SetPrefabTarget();
        pool.SetCapacity(CREATE_COUNT);
        pool.SetSprite(GetProperSpriteFromResources(data.GetProperPath(i)));
        pool.SetPivot(data.GetProperPivot(i));
    }
    return themeObject;
}

bool ThemePools::Adopt(Object& themeObject) {
    const Ref<ThemeModule> marker = themeObject.Get<ThemeModule>();
    // An object without a marker is passed over silently, while a repeated theme is logged by
    // `IsNew`.
    if (!marker || !IsNew(marker->Theme())) return false;
    // The order in which the pools are found becomes their index, so the children have to stay in
    // the order of `CharacterType`.
    const auto& pools = _themePoolTable[marker->Theme()] =
        themeObject.GetAllInChildren<ImageTextPool>(Search::IncludeInactive);
    for (const auto& pool : pools) pool->Init();
    return true;
}

bool ThemePools::BuildAll(Object& root) {
    // This only forgets the pools. Whoever builds a second time has to call `ReleasePools` before.
    _themePoolTable.clear();
    for (const ImageTextThemeData& data : ImageTextSetting::ImageTextThemeDatas()) {
        // With `Theme01`, `Theme02`, `Theme01`, `Theme03` listed, the first two are built and stay
        // usable, and `Theme03` is not reached.
        if (!IsNew(data.Theme)) return false;
        Adopt(Lay(root, data.Theme, data));
    }
    return true;
}

void ThemePools::ReleasePools() {
    // The table is emptied before the first pool is released, so no lookup can reach a pool that
    // is being taken down.
    for (const auto& [theme, pools] : std::exchange(_themePoolTable, {})) {
        for (const auto& pool : pools) {
            if (pool) pool->Release();
        }
    }
}

bool ThemePools::IsNew(ImageTextTheme theme) const {
    if (Has(theme)) Log::Error(Format("aleady in _themePoolTable : {0}", ToString(theme)));
    return !Has(theme);
}

Ref<ImageTextPool> ThemePools::Find(ImageTextTheme theme, CharacterType index) const {
    const auto pools = _themePoolTable.find(theme);
    const auto position = static_cast<std::size_t>(index);
    // `CharacterType::None` is 1000 and falls outside a theme's list, as does a comma in a theme
    // with digits alone.
    return pools != _themePoolTable.end() && position < pools->second.size() ? pools->second[position] : nullptr;
}

}
