#pragma once

#include <optional>

#include "interface/overlays/SimpleToastMessageItemView.h"

namespace Platform {
class Canvas;
}

namespace Quillfern::inline Util::inline STM {

/// The root of the toast's template.
class SimpleToastMessageView : public BehaviourBase {
public:
    static constexpr std::string_view RESOURCE_PATH = "SimpleToastMessageView";

    struct Setup {
        /// The item rises from this rectangle.
        Ref<RectTransform> rtfAlign;
        Ref<SimpleToastMessageItemView> itemView;
        /// When left out, the one on this object.
        Ref<Canvas> canvas;
    };

    explicit SimpleToastMessageView(Setup setup) : _setup(std::move(setup)) {}

    /// The offset counts from the authored place, however often this is called.
    void Init(Vec2 posOffset, const Sprite& bgSprite, Color bgColor, FontWeight fontAsset,
              const TextEffect& fontMaterial);
    void SetSortingOrder(int order);
    void SetFont(FontWeight fontAsset, const TextEffect& fontMaterial) {
        _setup.itemView->SetFont(fontAsset, fontMaterial);
    }
    void Show(std::string_view message, const Action<>& doneCallback) { _setup.itemView->Show(message, doneCallback); }

private:
    Setup _setup;
    std::optional<Vec2> _orgAlignPos;
};

}
