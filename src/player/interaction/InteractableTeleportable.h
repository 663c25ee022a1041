#pragma once

#include "player/interaction/InteractableBase.h"

namespace Orvanstead {

/// The desk counter: using it draws the player to its place and holds them there.
class InteractableTeleportable : public InteractableBase {
public:
    struct Setup {
        InteractableBase::Setup base = {};
        /// Where the player's feet stand, turned the way the camera looks.
        Ref<Object> interactionPoint = {};
        /// The same for the way back; without one the player returns to where they came from.
        Ref<Object> backPoint = {};
    };

    explicit InteractableTeleportable(Setup setup)
        : InteractableBase(std::move(setup.base)),
          _interactionPoint(setup.interactionPoint),
          _backPoint(setup.backPoint) {}

    void Release() override;
    void Interact() override;

    /// Sends the player to the counter, without the checks of `Interact`.
    void Teleport();
    void ReturnFromInteraction();
    /// Closing the popup returns the player.
    void ShowExitInteractionPopup();
    void HideExitInteractionPopup(bool isReturnToOriginActive);

    bool IsInteracting() const { return _isInteracting; }
    /// Whether `Interact` shows the exit popup.
    bool IsForceTeleportOffPopup() const { return _isForceTeleportOffActive; }
    void SetForceTeleportOffPopup(bool isActive) { _isForceTeleportOffActive = isActive; }

    Event<> OnStartInteraction;
    Event<> OnExitInteraction;

private:
    Ref<Object> _interactionPoint;
    Ref<Object> _backPoint;
    bool _isInteracting = false;
    bool _isForceTeleportOffActive = true;
};

}
