/*
 * Switches a tab's background, icon and icon colour together, using index 0 for the selected look
 * and 1 for the other.
 */
#include "interface/popups/shop/RoomShopLeftButton.h"

#include "platform/ui/Image.h"

namespace Orvanstead {

void RoomShopLeftButton::SetSelected(bool selected) {
    const std::size_t look = selected ? 0 : 1;
    _setup.IMG_Background->SetSprite(_setup.SPR_Backgrounds[look]);
    _setup.IMG_Icon->SetSprite(_setup.SPR_Icons[look]);
    _setup.IMG_Icon->SetColor(_setup.colors[look]);
}

}
