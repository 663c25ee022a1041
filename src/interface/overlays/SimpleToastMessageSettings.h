/*
 * Describes how a toast looks; the member defaults are the starting point to which `Load` applies
 * the asset.
 */
#pragma once

#include <optional>
#include <string_view>

#include "foundation/Namespaces.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Label.h"

namespace Quillfern::inline Util::inline STM {

struct SimpleToastMessageSettings {
    static constexpr std::string_view RESOURCE_PATH = "Quillfern/SimpleToastMessageSettings";

    /// Nothing when the asset is missing.
    static std::optional<SimpleToastMessageSettings> Load();

    /// None keeps the template's.
    Sprite BgSprite;
    // Black at half opacity.
    Color BgColor{0, 0, 0, 0.5F};
    Vec2 PositionOffset{0};
    FontWeight FontAsset = FontWeight::Bold;
    TextEffect FontMaterial;
    // Also the fallback that `Load` hands to the integer read.
    int SortingOrder = 20;
};

}
