#pragma once

#include "extras/digits/ImageTextThemeData.h"

namespace Quillfern::inline UI {

/// The settings asset of the sprite digits.
class ImageTextSetting {
public:
    static constexpr const char* RESOURCE_PATH = "Quillfern/ImageText/ImageTextSetting";

    static const ImageTextSetting& Instance();

    /// Each printer owns its pools, instead of sharing those of `ImageTextManager`.
    static bool SetInnerObjectPool() { return Instance()._setInnerObjectPool; }
    static const std::string& BaseImageTextPrefabPath() { return Instance()._baseImageTextPrefabPath; }
    static const std::vector<ImageTextThemeData>& ImageTextThemeDatas() { return Instance()._datas; }
    /// By position: the first entry is `Theme01`. Without characters when there is no such entry.
    static const ImageTextThemeData& DataOf(ImageTextTheme theme);

private:
    ImageTextSetting();

    bool _setInnerObjectPool = false;
    std::string _baseImageTextPrefabPath;
    std::vector<ImageTextThemeData> _datas;
};

}
