#pragma once

#include <map>

#include "extras/digits/CharacterType.h"
#include "extras/digits/ImageTextThemeData.h"
#include "platform/core/Ref.h"

namespace Platform {
class Object;
}

namespace Quillfern::inline UI {

class ImageTextModuleOnCanvas;
class ImageTextPool;

/// A pool for each character of some themes: the body of both managers, and of a printer's own pools.
class ThemePools {
public:
    /// None, after an error, when nothing lies at the path.
    static Sprite GetProperSpriteFromResources(const std::string& path);

    Sprite GetTargetSprite(ImageTextTheme theme, CharacterType index) const;
    /// A character under `parent`, or none when it has no pool.
    Ref<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(ImageTextTheme theme, CharacterType index,
                                                            const Ref<Object>& parent) const;

    bool Has(ImageTextTheme theme) const { return _themePoolTable.contains(theme); }
    /// Makes the objects of a theme's pools, which are still empty.
    static Object& Lay(Object& parent, ImageTextTheme theme, const ImageTextThemeData& data);
    /// Fills and registers the pools under an object with a `ThemeModule`. False, after an error, for a second one of
    /// the same theme.
    bool Adopt(Object& themeObject);
    /// Builds the themes of the settings, as far as the first that is listed twice.
    bool BuildAll(Object& root);
    /// Destroys all characters.
    void ReleasePools();

private:
    bool IsNew(ImageTextTheme theme) const;
    Ref<ImageTextPool> Find(ImageTextTheme theme, CharacterType index) const;

    std::map<ImageTextTheme, std::vector<Ref<ImageTextPool>>> _themePoolTable;
};

}
