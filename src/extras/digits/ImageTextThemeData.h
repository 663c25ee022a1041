/*
 * Describes a theme as a list of characters that is indexed by `CharacterType`; the getters go
 * through `At`, so an index outside the list yields defaults.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/Namespaces.h"
#include "platform/render/Sprite.h"

namespace Quillfern::inline UI {

// The settings store these numbers, and `DataOf` derives a list position from them, so their order
// must stay.
enum class ImageTextTheme { None, Theme01, Theme02, Theme03 };

inline std::string ToString(ImageTextTheme theme) {
    return theme == ImageTextTheme::None ? "None" : "Theme0" + std::to_string(static_cast<int>(theme));
}

/// One character of a theme.
struct ImageMetaData {
    std::string CharacterImagePath;
    // Qualified because the member bears the same name as its type.
    Platform::Sprite Sprite;
    Vec2 Pivot{0.5F, 0};
    Vec2 Size{100};
};

struct ImageTextThemeData {
    int GetImagePathCounts() const { return static_cast<int>(characters.size()); }
    std::string GetProperPath(int index) const { return At(index).CharacterImagePath; }
    Sprite GetProperSprite(int index) const { return At(index).Sprite; }
    Vec2 GetProperPivot(int index) const { return At(index).Pivot; }
    Vec2 GetProperSize(int index) const { return At(index).Size; }

    /// The defaults, for a character that the theme lacks.
    ImageMetaData At(int index) const {
        // In a theme of only the ten digits, `Minus` is index 13 and gets an empty path, no sprite
        // and a size of 100 by 100.
        return index >= 0 && index < GetImagePathCounts() ? characters[index] : ImageMetaData();
    }

    ImageTextTheme Theme = ImageTextTheme::None;
    /// In the order of `CharacterType`.
    std::vector<ImageMetaData> characters;
};

}
