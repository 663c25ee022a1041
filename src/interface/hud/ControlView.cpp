/*
 * Connects the joystick, the look panel and the action button to the player. Presses of the button
 * go through the hold handler, which either calls back `OnClickImmediateInteraction` or runs a
 * timed hold on the bound target. `SetActiveInteraction` passes on the action and its hold target
 * together, so `Init` has to add the handler first.
 */
#include "interface/hud/ControlView.h"

#include "foundation/audio/AudioUtil.h"
#include "foundation/audio/HapticUtil.h"
#include "interface/hud/HoldableInteractionHandler.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/CameraDragPanel.h"
#include "player/PlayerUnit.h"
#include "player/interaction/IHoldInteractable.h"
#include "player/joystick/PanelJoypad.h"

namespace Orvanstead {

void ControlView::Init(const Ref<PlayerUnit>& player) {
    _setup.joyPad->Init();
    if (player) _setup.cameraDragPanel->Init(player->CamController());
    ClearOnClick({_setup.BTN_Interaction});
    // Needed before `SetActiveInteraction` below, which can bind nothing to the button without a
    // handler.
    _holdHandler = _setup.BTN_Interaction->GetObject().GetOrAdd<HoldableInteractionHandler>();
    SetActiveDrop(false);
    SetActiveInteraction(false, {});
    StopHoldProgressUI();
}

void ControlView::Release() {
    _setup.joyPad->Release();
    _setup.cameraDragPanel->Release();
    OnInteraction = {};
    if (const auto handler = std::exchange(_holdHandler, {})) handler->Release();
    StopCoroutine(_coHoldProgress);
}

void ControlView::SetActiveInteraction(bool isActive, Action<> onClick) {
    SetShown(_setup.GO_Available, isActive);
    OnInteraction = std::move(onClick);
    if (!_holdHandler) return;
    // The hold target is the object behind the action. The drop test goes along as a function, so
    // it is answered at the press and not at the time of binding.
    _holdHandler->Init(_onImmediateClick, OnInteraction.Target().As<IHoldInteractable>(),
                       [this] { return ShouldDropInstead(); });
}

void ControlView::SetActiveDrop(bool canDrop) {
    SetShown(_setup.GO_Drop, canDrop);
    SetShown(_setup.GO_GetSet, !canDrop);
}

bool ControlView::IsInteractionActive() const { return _setup.GO_Available && _setup.GO_Available->IsActiveSelf(); }

void ControlView::StartHoldProgressUI(float duration) {
    if (_setup.IMG_Holdable) RestartCoroutine(_coHoldProgress, FillHoldProgress(duration));
}

void ControlView::StopHoldProgressUI() {
    StopCoroutine(_coHoldProgress);
    if (_setup.IMG_Holdable) _setup.IMG_Holdable->SetFillAmount(0);
    SetShown(_setup.IMG_Holdable, false);
    // This also makes `IsInteractionActive` false, so a press while carrying drops the top item
    // until something is bound again.
    SetShown(_setup.GO_Available, false);
}

void ControlView::OnClickImmediateInteraction() {
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
    if (ShouldDropInstead()) return PlayerUnit::Current()->HeldItemStack()->DropTopItem();
    OnInteraction();
}

// The bound thing comes first: a press drops an item only when nothing active is bound and the
// player carries something.
bool ControlView::ShouldDropInstead() const {
    return !(OnInteraction && IsInteractionActive()) && PlayerUnit::IsCurrentCarrying();
}

Routine ControlView::FillHoldProgress(float duration) {
    SetShown(_setup.IMG_Holdable, true);
    float elapsed = 0;
    float sinceHaptic = 0;
    while (_setup.IMG_Holdable) {
        elapsed += Time::Delta();
        sinceHaptic += Time::Delta();
        // A duration of 0 shows a full image instead of dividing by zero.
        _setup.IMG_Holdable->SetFillAmount(duration > 0 ? elapsed / duration : 1);
        if (sinceHaptic >= _setup.hapticIntervalSec) {
            sinceHaptic = 0;
            HapticUtil::Haptic(HapticPreset::LightImpact);
        }
        co_await NextFrame{};
    }
}

}
