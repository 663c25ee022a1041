/*
 * Answers the events of the shop's view: the close buttons, a card's request to hide the popup
 * after a purchase tap, and the not-ready notice, which plays a click and shows a toast.
 */
#include "interface/popups/shop/PopupHotelShop.h"

#include "foundation/audio/AudioUtil.h"
#include "interface/overlays/SimpleToastMessage.h"

namespace Orvanstead {

void PopupHotelShop::OnEvent(EEvent eventType, const Boxed& /*param*/) {
    switch (eventType) {
    case EEvent::Click_Close: return OnClickCloseBtn();
    case EEvent::Not_Ready: return OnClickNotReadyBtn();
    case EEvent::Hide: return CallHide();
    }
}

void PopupHotelShop::OnClickNotReadyBtn() {
    if (!Behaviour()->Interactable()) return;
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
    SimpleToastMessage::Show("Update coming soon!");
}

}
