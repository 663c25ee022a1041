/*
 * Shows and clears the signs of focus on a usable object. `OnFocus` chooses between a near look
 * with a live action and a far look without one. `OutFocus` takes the look down, while
 * `ClearLostFocus` does what is possible without the object. The guide popup and the buttons are
 * shared by all such objects, so each object remembers whether it has shown the guide. Derived
 * classes use the two checks at the end to open their `Interact`.
 */
#include "player/interaction/InteractableBase.h"

#include "foundation/logging/LogClassPrinter.h"
#include "interface/hud/ControlView.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "interface/popups/guide/PopupGuideInteraction.h"
#include "platform/render/Outline.h"
#include "player/PlayerUnit.h"
#include "state/Main.h"
#include "state/popups/PopupManager.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

Ref<ControlView> Controls() { return Main::Instance() ? Main::Instance()->ControlView() : nullptr; }

/// An empty action switches the button off, which frees it to drop what is carried.
void BindActionButton(const Action<>& action) {
    const Ref<ControlView> controls = Controls();
    if (!controls) return;
    // Set before the drop button, because `CanDropAnyItem` asks the same view whether an
    // interaction is active.
    controls->SetActiveInteraction(static_cast<bool>(action), action);
    if (const auto player = PlayerUnit::Current()) controls->SetActiveDrop(player->HeldItemStack()->CanDropAnyItem());
}

}

const LogClassPrinter& InteractableBase::LogPrinter() {
    // Built on the first call, so it does not depend on the order in which statics of other source
    // files are set up.
    static const LogClassPrinter printer("InteractableBase", "#00F8FF");
    return printer;
}

void InteractableBase::OnFocus(bool isFar) {
    // The ray can still hit a deactivated object, so each frame of focus clears what it may have
    // shown before it was switched off.
    if (_deactive) {
        if (_isGuideShowed) HideGuide();
        HideOutline();
        if (const auto controls = Controls()) controls->SetActiveInteraction(false, {});
        return;
    }
    if (!_setup.outlinable) return;

    _setup.outlinable->SetEnabled(true);
    _setup.outlinable->SetColor(isFar ? GlobalGameSettings::InteractableFarColor()
                                      : GlobalGameSettings::InteractableCloseColor());
    ShowGuide(isFar ? EGuideMessage::FarInteractableObject : _setup.guideType);
    BindActionButton(isFar ? Action<>() : _interact);
    if (isFar) OnFocusOut();
}

void InteractableBase::OutFocus() {
    if (_deactive || _setup.isAlwaysInteractable) return;
    if (_isGuideShowed) HideGuide();
    BindActionButton({});
    HideOutline();
    OnFocusOut();
}

void InteractableBase::ClearLostFocus() {
    if (const auto guide = PopupManager::GetPopup<PopupGuideInteraction>()) guide->Dismiss();
    BindActionButton({});
}

void InteractableBase::ShowGuide(EGuideMessage guideType) {
    if (_setup.isAlwaysInteractable) return;
    _isGuideShowed = true;
    const auto guide = PopupManager::GetPopup<PopupGuideInteraction>();
    // The far guide gets an empty action, like the action button, so neither can start a use from
    // out of reach.
    if (guide) guide->Follow(guideType, guideType == EGuideMessage::FarInteractableObject ? Action<>() : _interact);
}

void InteractableBase::HideGuide() {
    const auto guide = PopupManager::GetPopup<PopupGuideInteraction>();
    // Returning here leaves `_isGuideShowed` as it was, so a later focus change tries again to
    // dismiss the guide.
    if (!guide) return;
    guide->Dismiss();
    _isGuideShowed = false;
}

void InteractableBase::HideOutline() const {
    if (_setup.outlinable) _setup.outlinable->SetEnabled(false);
}

bool InteractableBase::CanInteract(std::string_view logTag) const {
    if (!_setup.collider) LogPrinter().Error(logTag, GetObject().Name() + " Collider 없음");
    return _setup.collider && !_deactive;
}

bool InteractableBase::RefuseWhileCarrying() {
    // True means refused, the reverse of `CanInteract`, so callers stop on it.
    if (!PlayerUnit::IsCurrentCarrying()) return false;
    SimpleToastMessage::Show("You can't use this while holding items.");
    return true;
}

}
