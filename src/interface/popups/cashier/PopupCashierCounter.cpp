/*
 * Handles quitting.
 */
#include "interface/popups/cashier/PopupCashierCounter.h"

#include "foundation/audio/AudioUtil.h"

namespace Orvanstead {

void PopupCashierCounter::OnClickQuitBtn() {
    // Interaction is switched off before `OnQuit` runs, so a second press does nothing.
    if (!Behaviour()->Interactable()) return;
    Behaviour()->SetInteractable(false);
    Data().OnQuit();
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
}

}
