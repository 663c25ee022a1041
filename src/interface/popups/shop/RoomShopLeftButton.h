#pragma once

#include <array>

#include "foundation/behaviours/BehaviourBase.h"
#include "interface/Widgets.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace Orvanstead {

/// The look of one of the shop's tabs.
class RoomShopLeftButton final : public BehaviourBase {
public:
    /// Each pair is the selected look, then the other.
    struct Setup {
        Ref<Image> IMG_Background;
        Ref<Image> IMG_Icon;
        std::array<Sprite, 2> SPR_Icons;
        std::array<Sprite, 2> SPR_Backgrounds;
        /// Of the icon.
        std::array<Color, 2> colors;
    };

    explicit RoomShopLeftButton(Setup setup) : _setup(std::move(setup)) {}

    void SetSelected(bool selected);

private:
    Setup _setup;
};

}
