#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "interface/Widgets.h"

namespace Velk::VirtualWorld {
class PanelJoypad;
}

namespace Orvanstead {

class CameraDragPanel;
class HoldableInteractionHandler;
class PlayerUnit;

/// The touch controls: the joystick, the look panel, and the action button to which the thing in focus binds itself.
class ControlView final : public BehaviourBase {
public:
    struct Setup {
        Ref<PanelJoypad> joyPad;
        Ref<Orvanstead::CameraDragPanel> cameraDragPanel;
        /// Acts as it is pressed, through a `HoldableInteractionHandler` that the view adds.
        Ref<Button> BTN_Interaction;
        /// Shown while a near thing is bound to the button.
        Ref<Object> GO_Available;
        /// The button's two icons; exactly one is shown.
        Ref<Object> GO_GetSet;
        Ref<Object> GO_Drop;
        /// A filled image on an object of its own, shown during a hold.
        Ref<Image> IMG_Holdable;
        float hapticIntervalSec = 0.3F;
    };

    explicit ControlView(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Ref<PlayerUnit>& player);
    void Release();

    const Ref<PanelJoypad>& JoyPad() const { return _setup.joyPad; }
    const Ref<Orvanstead::CameraDragPanel>& CameraDragPanel() const { return _setup.cameraDragPanel; }

    /// When the target of `onClick` is an `IHoldInteractable`, a press holds it instead.
    void SetActiveInteraction(bool isActive, Action<> onClick);
    void SetActiveDrop(bool canDrop);
    bool IsInteractionActive() const;

    /// Fills the image over `duration` and keeps vibrating until it is stopped.
    void StartHoldProgressUI(float duration);
    void StopHoldProgressUI();

    Action<> OnInteraction;

private:
    void OnClickImmediateInteraction();
    bool ShouldDropInstead() const;
    Routine FillHoldProgress(float duration);

    Setup _setup;
    Ref<HoldableInteractionHandler> _holdHandler;
    const Action<> _onImmediateClick{this, &ControlView::OnClickImmediateInteraction};
    RoutineHandle _coHoldProgress;
};

}
