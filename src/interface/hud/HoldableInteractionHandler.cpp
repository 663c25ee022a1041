/*
 * Decides at each press between the immediate action and a hold that a coroutine counts frame by
 * frame. The coroutine completes the target when the time is reached. Releasing the pointer or
 * binding another target stops it and tells the target of the cancellation.
 */
#include "interface/hud/HoldableInteractionHandler.h"

#include "platform/core/Time.h"
#include "player/interaction/IHoldInteractable.h"

namespace Orvanstead {

void HoldableInteractionHandler::Init(Action<> onImmediateClick, Ref<IHoldInteractable> holdTarget,
                                      std::function<bool()> shouldDropInstead) {
    _onImmediateClick = std::move(onImmediateClick);
    _shouldDropInstead = std::move(shouldDropInstead);
    if (holdTarget == _holdTarget) return;
    // Only a target that accepted a hold may complete it, and the finger's release would no longer reach that one.
    if (_holdCoroutine) StopHoldImmediately();
    // Replaced only after the stop above, so that the cancellation reaches the old target.
    _holdTarget = std::move(holdTarget);
    _holdProgress = 0;
}

void HoldableInteractionHandler::Release() { Init({}, {}); }

void HoldableInteractionHandler::OnPointerDown(const PointerEvent& /*event*/) {
    if (!_holdTarget || (_shouldDropInstead && _shouldDropInstead())) return _onImmediateClick();
    if (_holdTarget->OnHoldStart()) RestartCoroutine(_holdCoroutine, Hold());
}

void HoldableInteractionHandler::OnPointerUp(const PointerEvent& /*event*/) { StopHoldImmediately(); }

void HoldableInteractionHandler::StopHoldImmediately() {
    StopCoroutine(_holdCoroutine);
    _holdProgress = 0;
    if (_holdTarget) _holdTarget->OnHoldCancel();
}

Routine HoldableInteractionHandler::Hold() {
    // With a duration of 1 second and frames of 0.4, progress goes 0.4, 0.8, 1 and the target
    // completes after the third wait. A duration of 0 skips the loop and so the division.
    for (float heldTime = 0; _holdTarget && heldTime < _holdTarget->HoldDuration();) {
        heldTime += Time::Delta();
        _holdProgress = Clamp01(heldTime / _holdTarget->HoldDuration());
        co_await NextFrame{};
    }
    _holdProgress = _holdTarget ? 1 : 0;
    if (_holdTarget) _holdTarget->OnHoldComplete();
}

}
