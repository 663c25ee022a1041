/*
 * Moves the player to a fixed point and back again. `Interact` runs the checks, teleports, shows
 * the exit popup if that is enabled and raises the start event. Hiding the popup leads to
 * `ReturnFromInteraction`, which moves the player back and raises the exit event. `_isInteracting`
 * joins the two halves: without a teleport before it, the return does nothing.
 */
#include "player/interaction/InteractableTeleportable.h"

#include "foundation/logging/LogClassPrinter.h"
#include "interface/popups/exit/PopupExitInteraction.h"
#include "player/FPSCameraController.h"
#include "player/PlayerUnit.h"
#include "state/popups/PopupManager.h"

namespace Orvanstead {
namespace {

constexpr std::string_view LOG_TAG = "Interact - Teleportable";

}

void InteractableTeleportable::Release() {
    InteractableBase::Release();
    OnStartInteraction.Clear();
    OnExitInteraction.Clear();
}

void InteractableTeleportable::Interact() {
    // `CanInteract` goes first, so a deactivated target shows no toast about full hands.
    if (!CanInteract(LOG_TAG) || RefuseWhileCarrying()) return;
    HideGuide();
    Teleport();
    if (_isForceTeleportOffActive) ShowExitInteractionPopup();
    OnStartInteraction();
}

void InteractableTeleportable::Teleport() {
    const Ref<PlayerUnit> player = PlayerUnit::Current();
    if (!_interactionPoint || !player) return;

    LogPrinter().Log(LOG_TAG, "Interacted with " + GetObject().Name());
    player->MoveToInteractionPoint(_interactionPoint);
    player->SetBackPoint(_backPoint);
    player->CamController()->SetCameraRotationLock(true, _interactionPoint->Rotation());
    _isInteracting = true;
}

void InteractableTeleportable::ReturnFromInteraction() {
    const Ref<PlayerUnit> player = PlayerUnit::Current();
    if (!_isInteracting || !player) return;

    player->ReturnToBackPoint();
    // Cleared before the event, so a handler that asks `IsInteracting` or calls this again finds
    // the interaction over.
    _isInteracting = false;
    OnExitInteraction();
    HideOutline();
}

void InteractableTeleportable::ShowExitInteractionPopup() {
    const auto popup = PopupManager::GetPopup<PopupExitInteraction>();
    if (!popup) return;
    // Bound anew on each showing, since `HideExitInteractionPopup` may have emptied it.
    popup->Data().OnHide = {this, &InteractableTeleportable::ReturnFromInteraction};
    popup->Show();
}

void InteractableTeleportable::HideExitInteractionPopup(bool isReturnToOriginActive) {
    const auto popup = PopupManager::GetPopup<PopupExitInteraction>();
    if (!popup || !popup->IsShowing()) return;
    // Has to be emptied before `Hide`, or closing the popup would send the player back.
    if (!isReturnToOriginActive) popup->Data().OnHide = {};
    popup->Hide();
}

}
