/*
 * Fills the popup's one shop card from the record, and turns close taps and the card's own call to
 * hide into events.
 */
#include "interface/popups/expand/PopupBehaviour_ExpandRoom.h"

#include "interface/popups/shop/Unit_UpgradeRoom.h"

namespace Orvanstead {

void PopupBehaviour_ExpandRoom::OnInit() {
    BindButton(_setup.btnClose, EEvent::Click_Close);
    // The blind closes the popup just as the button does.
    BindButton(_setup.btnBlind, EEvent::Click_Close);
}

void PopupBehaviour_ExpandRoom::Refresh(const PopupData_ExpandRoom& data) {
    _setup.upgradeUnit->Init(data.UpgradeUnitType, data.Room, data.AmenityInfo, data,
                             {this, [this] { DoEvent(EEvent::Hide); }});
}

}
