/*
 * Lends the popup's two page buttons to the desk counter, or does nothing when there is no
 * counter.
 */
#include "interface/popups/frontdeskpage/PopupBehaviour_FrontDeskPage.h"

#include "interface/desk/FrontDeskCounter.h"

namespace Orvanstead {

void PopupBehaviour_FrontDeskPage::Refresh(const Ref<FrontDeskCounter>& deskCounter) {
    if (deskCounter) deskCounter->RegistPageButton(_setup.BTN_PrevRoomGroup, _setup.BTN_NextRoomGroup);
}

}
