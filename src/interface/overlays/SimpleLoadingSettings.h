#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/Namespaces.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace Quillfern::inline Util {

/// A face that has no record keeps the looks of its template.
struct SimpleLoadingSettings {
    static constexpr std::string_view FOLDER_SETTINGS = "Quillfern";
    static constexpr std::string_view FILE_SETTINGS = "SimpleLoadingSettings";

    enum class EPartsOfScreenIconDirectingStyle { Rotation, HeartBeat };

    struct FullOfScreen {
        Color DimdColor = Color::Black();
        /// None hides the picture.
        Sprite Thumbnail;
        float Duration_show = 0.25F;
        float Duration_hide = 0.25F;
    };

    struct PartsOfScreen {
        Color DimdColor = Color::Clear();
        /// None keeps the template's.
        Sprite LoadingIcon;
        EPartsOfScreenIconDirectingStyle DirectingStyle = EPartsOfScreenIconDirectingStyle::Rotation;
        /// Turns per second.
        float DirectingSpeed = 1;
    };

    static std::string SettingsPath();
    /// Without records when the asset is missing.
    static SimpleLoadingSettings Load();

    std::optional<FullOfScreen> FullOfScreenInfo;
    std::optional<PartsOfScreen> PartsOfScreenInfo;
};

}
