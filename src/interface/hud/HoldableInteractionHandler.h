#pragma once

#include <functional>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/ui/PointerEvent.h"

namespace Orvanstead {

class IHoldInteractable;

/// Turns a press on its object into an immediate action, or into a timed hold when it has a hold target.
class HoldableInteractionHandler final : public BehaviourBase, public IPointerHandler {
public:
    /// A hold in progress goes on with the same target, and is cancelled by another. While `shouldDropInstead` holds, a
    /// press is immediate even with a hold target.
    void Init(Action<> onImmediateClick, Ref<IHoldInteractable> holdTarget,
              std::function<bool()> shouldDropInstead = {});
    void Release();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Cancels the target's hold, also one that has completed.
    void StopHoldImmediately();

    /// From 0 to 1.
    float HoldProgress() const { return _holdProgress; }

private:
    Routine Hold();

    Action<> _onImmediateClick;
    Ref<IHoldInteractable> _holdTarget;
    std::function<bool()> _shouldDropInstead;
    RoutineHandle _holdCoroutine;
    float _holdProgress = 0;
};

}
