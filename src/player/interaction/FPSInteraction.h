#pragma once

#include "foundation/behaviours/BehaviourBase.h"

namespace Platform {
class Camera;
class Collider;
}

namespace Orvanstead {

class IHoldInteractable;
class IInteractable;

/// The player's hand: keeps what is under the centre of the view in focus, and turns taps into uses and holds.
class FPSInteraction : public BehaviourBase {
public:
    void Init(const Ref<Camera>& mainCam) { _mainCamera = mainCam; }
    void Release();
    void ResetHoldTime();

    bool IsHolding() const { return _isHolding; }
    void SetHolding(bool isHolding) { _isHolding = isHolding; }
    /// Set by the hold target for as long as it accepts the hold.
    bool IsSameTarget() const { return _isSameTarget; }
    void SetSameTarget(bool isSameTarget) { _isSameTarget = isSameTarget; }
    Ref<IInteractable> CurrentTarget() const { return _currentTarget; }

protected:
    void Update() override;

private:
    /// The collider in focus, if it is within reach.
    Ref<Collider> UpdateFocus();
    void Tap(Vec2 point, const Ref<Collider>& inReach);
    void Use(const Ref<IInteractable>& target);
    void UpdateHold();
    void ClearCurrentTarget();
    void ClearHoldTarget();

    Ref<Camera> _mainCamera;
    Ref<IInteractable> _currentTarget;
    Ref<IHoldInteractable> _holdTarget;
    float _holdTime = 0;
    /// Stays set when the target is destroyed.
    bool _hasFocus = false;
    bool _isHolding = false;
    bool _isSameTarget = false;
};

}
