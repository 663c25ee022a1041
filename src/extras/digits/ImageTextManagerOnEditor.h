/*
 * Keeps one set of preview pools for all current holders. `Instance` makes only the manager and
 * its inactive root; no theme is found until `Init` has built the pools from the settings.
 */
#pragma once

#include "extras/digits/ThemePools.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace Quillfern::inline UI {

/// Pools for previews in an authoring tool, whatever the settings say about inner pools. It lasts as long as
/// somebody holds it.
class ImageTextManagerOnEditor : public ThemePools {
public:
    static std::shared_ptr<ImageTextManagerOnEditor> Instance() {
        // Being weak, this does not keep the manager alive: when the last holder lets go it is
        // destroyed, and the next call makes another.
        static std::weak_ptr<ImageTextManagerOnEditor> instance;
        auto held = instance.lock();
        if (!held) instance = held = std::make_shared<ImageTextManagerOnEditor>();
        return held;
    }

    ImageTextManagerOnEditor() { _rootTF->SetActive(false); }

    ~ImageTextManagerOnEditor() {
        Log::Info("소멸자 발동");
        if (_rootTF) _rootTF->Destroy();
    }

    /// Builds the pools anew.
    void Init() {
        // The characters are released while their pools still exist; only then do the theme
        // objects go.
        ReleasePools();
        for (const Ref<Object>& theme : _rootTF->Children()) theme->Destroy();
        BuildAll(*_rootTF);
    }

    Ref<ImageTextModuleOnCanvas> GetImageTextFromObjectPool(ImageTextTheme theme, CharacterType index,
                                                            const Ref<Object>& parent) const {
        // `None` passes without an error, since a printer asks for it when it shows no sign.
        if (index != CharacterType::None && !Has(theme)) Log::Error(Format("there is no type : {0}", ToString(theme)));
        return ThemePools::GetImageTextFromObjectPool(theme, index, parent);
    }

private:
    Ref<Object> _rootTF = Object::Create("ImageTextManagerOnEditor");
};

}
