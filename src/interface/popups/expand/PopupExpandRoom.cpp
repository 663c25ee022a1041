#include "interface/popups/expand/PopupExpandRoom.h"

namespace Orvanstead {

void PopupExpandRoom::OnEvent(EEvent eventType, const Boxed& /*param*/) {
    switch (eventType) {
    case EEvent::Click_Close: return OnClickCloseBtn();
    case EEvent::Hide: return CallHide();
    }
}

}
