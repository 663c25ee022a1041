/*
 * Casts a ray from the camera in each update to keep one target in focus, and turns a touch that
 * has just begun into a use of it. A target that can be held is kept apart from the focus and
 * timed until its duration is reached or the hold breaks. `Update` needs its order: the tap
 * depends on the focus result, and the hold may have been started by that tap.
 */
#include "player/interaction/FPSInteraction.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "player/interaction/IHoldInteractable.h"
#include "player/interaction/InteractableBase.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

void FPSInteraction::Release() {
    ClearCurrentTarget();
    ClearHoldTarget();
    _mainCamera = {};
}

void FPSInteraction::ResetHoldTime() {
    _holdTime = 0;
    _isSameTarget = false;
}

void FPSInteraction::Update() {
    if (!_mainCamera) return;
    const Ref<Collider> inReach = UpdateFocus();
    const auto touch = Input::FirstTouch();
    if (touch && touch->phase == TouchPhase::Began) Tap(touch->position, inReach);
    if (_holdTarget) UpdateHold();
}

Ref<Collider> FPSInteraction::UpdateFocus() {
    const Object& eye = _mainCamera->GetObject();
    const auto hit = Physics::Raycast({eye.Position(), eye.Forward()}, GlobalGameSettings::MaxRecognitionDistance());
    const Ref<IInteractable> target = hit ? hit->collider->GetObject().Get<IInteractable>() : nullptr;
    // A null target is tested on its own because a destroyed `_currentTarget` also reads as null.
    // The comparison alone would find the two equal and leave the guide standing.
    if (!target || target != _currentTarget) ClearCurrentTarget();
    if (!target) return {};

    _currentTarget = target;
    _hasFocus = true;
    const bool isFar = hit->distance > GlobalGameSettings::MaxInteractionDistance();
    target->OnFocus(isFar);
    // A far target keeps the focus but yields no collider, so `Tap` cannot use it as the focused
    // one.
    return isFar ? nullptr : hit->collider;
}

void FPSInteraction::Tap(Vec2 point, const Ref<Collider>& inReach) {
    if (EventSystem::IsOver(point, Layer::UI)) return;
    const Ray ray = _mainCamera->ScreenPointToRay(point);

    // Looked for first, since using the target may switch it off and lay bare what is behind it.
    const auto first = Physics::Raycast(ray, Physics::LONGEST_RAY, {Layer::Default, Layer::Interactable});
    const Ref<IInteractable> touched = first ? first->collider->GetObject().Get<IInteractable>() : nullptr;

    Ref<IInteractable> used;
    for (const RaycastHit& hit : Physics::RaycastAll(ray, GlobalGameSettings::MaxInteractionDistance())) {
        // Any of its colliders will do: the one under the centre mark need not be the one under the finger.
        if (inReach && &hit.collider->GetObject() == &inReach->GetObject()) used = _currentTarget;
    }
    if (used) Use(used);
    // Comparing with `used` keeps one tap from using an always active target twice when it is also
    // in focus.
    if (touched && touched != used && touched->IsAlwaysActive()) touched->Interact();
}

void FPSInteraction::Use(const Ref<IInteractable>& target) {
    const auto holdTarget = target.As<IHoldInteractable>();
    if (!holdTarget) return target->Interact();

    _holdTarget = holdTarget;
    _holdTime = 0;
    // An accepting target has set the flag itself. After a refusal `UpdateHold` finds it false in
    // the same update and cancels without completing.
    if (!holdTarget->OnHoldStart()) _isSameTarget = false;
}

void FPSInteraction::UpdateHold() {
    const auto touch = Input::FirstTouch();
    if (touch) _isHolding = touch->IsDown();
    if (touch && _isHolding && _isSameTarget) {
        _holdTime += Time::Delta();
        // With a duration of 1 and frames of 0.4 seconds, the hold returns here at 0.4 and 0.8 and
        // completes at 1.2.
        if (_holdTime < _holdTarget->HoldDuration()) return;
        _holdTarget->OnHoldComplete();
    }
    ClearHoldTarget();
}

void FPSInteraction::ClearCurrentTarget() {
    // The flag decides, not the reference, since a destroyed target can no longer clear its own
    // guide and button.
    if (!std::exchange(_hasFocus, false)) return;
    const Ref<IInteractable> target = std::exchange(_currentTarget, {});
    target ? target->OutFocus() : InteractableBase::ClearLostFocus();
}

void FPSInteraction::ClearHoldTarget() {
    ResetHoldTime();
    // Emptied before the call, so code that gets back here from `OnHoldCancel` finds no target to
    // cancel again.
    if (const auto target = std::exchange(_holdTarget, {})) target->OnHoldCancel();
}

}
