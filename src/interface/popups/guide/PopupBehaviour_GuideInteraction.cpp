/*
 * Shows the hint for the thing in focus and arms its button with the interaction. The message for
 * a thing too far away only informs: it locks the button and disarms the handler.
 */
#include "interface/popups/guide/PopupBehaviour_GuideInteraction.h"

#include "interface/hud/HoldableInteractionHandler.h"
#include "platform/ui/Button.h"
#include "player/interaction/IHoldInteractable.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

void PopupBehaviour_GuideInteraction::Refresh(EGuideMessage guideType, const Action<>& onInteraction) {
    SetText(_setup.TMP_Guide, GlobalGameSettings::GetGuideMessage(guideType));
    const bool isNear = guideType != EGuideMessage::FarInteractableObject;
    _setup.BTN_GuidePopup->SetInteractable(isNear);
    if (!isNear) return Disarm();

    if (!_holdableInteractionHandler) {
        _holdableInteractionHandler = _setup.BTN_GuidePopup->GetObject().GetOrAdd<HoldableInteractionHandler>();
    }
    // The action's own target is looked up as the thing to hold, so a hold works on the same
    // object as a press.
    _holdableInteractionHandler->Init(onInteraction, onInteraction.Target().As<IHoldInteractable>());
}

void PopupBehaviour_GuideInteraction::Disarm() {
    // There is no handler before the first near message, and then nothing to release.
    if (_holdableInteractionHandler) _holdableInteractionHandler->Release();
}

}
