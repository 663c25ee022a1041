/*
 * Handles the hold that cleans a piece of trash, with the tool, progress display and effects that
 * go along. `_isHolding` guards the path: `OnHoldStart` sets it, and completing or cancelling does
 * nothing without it. Both ways out pass through `EndHold`, which takes down what the start put
 * up. Losing focus, being disabled, reset or released cancels a running hold. Derived classes may
 * refuse a cleaning through `AllowsCleaning` and respond to a finished one in `OnCleaned`.
 */
#include "hotel/rooms/TrashPiece.h"

#include "foundation/logging/LogClassPrinter.h"
#include "interface/hud/ControlView.h"
#include "platform/animation/Animator.h"
#include "player/PlayerUnit.h"
#include "player/interaction/FPSInteraction.h"
#include "state/Main.h"

namespace Orvanstead {

namespace {

InteractableBase::Setup WithinReachOnly(InteractableBase::Setup setup) {
    setup.isAlwaysInteractable = false;
    return setup;
}

Ref<FPSInteraction> Hand() {
    const auto player = PlayerUnit::Current();
    return player ? player->FPSInteraction() : nullptr;
}

}

// The base takes its copy before `setup` is moved from, since bases are initialised before
// members.
TrashPiece::TrashPiece(Setup setup, std::string_view logTag)
    : InteractableBase(WithinReachOnly(setup.base)), _setup(std::move(setup)), _logTag(logTag) {}

void TrashPiece::Init(const Boxed& /*info*/) {
    OnFocusOut.Clear();
    OnFocusOut.Add(this, &TrashPiece::OnHoldCancel);
}

void TrashPiece::Release() {
    OnHoldCancel();
    InteractableBase::Release();
    OnTouch.Clear();
}

void TrashPiece::OnDisable() { OnHoldCancel(); }

void TrashPiece::Interact() {
    if (CanInteract(_logTag)) RefuseWhileCarrying();
}

void TrashPiece::MakeDirty() {
    SetDeactive(false);
    ShowDirt(true);
}

void TrashPiece::Reset() {
    OnHoldCancel();
    SetDeactive(true);
    HideOutline();
    ShowDirt(false);
}

void TrashPiece::ShowDirt(bool isDirty) {
    if (_setup.cleanAnim) _setup.cleanAnim->SetBool("IsDirty", isDirty);
}

Object& TrashPiece::ToolPoint() const { return _setup.cleaningToolPos ? *_setup.cleaningToolPos : GetObject(); }

bool TrashPiece::OnHoldStart() {
    if (Deactive() || _isHolding || !AllowsCleaning()) return false;
    // Set before the duration test, as `OnHoldComplete` ignores a piece that is not being held.
    _isHolding = true;
    if (HoldDuration() <= 0) {
        OnHoldComplete();
        return true;
    }

    if (const auto hand = Hand()) hand->SetSameTarget(true);
    if (const auto main = Main::Instance()) {
        if (main->ControlView()) main->ControlView()->StartHoldProgressUI(HoldDuration());
        main->SetCleaningTool(_setup.tool, ToolPoint());
    }
    return true;
}

void TrashPiece::OnHoldComplete() {
    if (!_isHolding) return;
    // Ends the hold before asking again, so that a refusal at this point still puts the tool away.
    EndHold();
    if (!AllowsCleaning()) return;

    HideGuide();
    if (const auto player = PlayerUnit::Current()) {
        std::vector<Vec3> positions;
        for (const auto& point : _setup.vfxTrans) positions.push_back(point->Position());
        player->SetCleaningVFX(positions);
    }
    LogPrinter().Log(_logTag, "Interacted with " + GetObject().Name());
    AudioUtil::PlaySFX(_setup.sfxType);
    // The qualified call bypasses overrides of `Reset`. The piece is already clean when
    // `OnCleaned` runs.
    TrashPiece::Reset();
    OnCleaned();
}

void TrashPiece::OnHoldCancel() {
    if (_isHolding) EndHold();
}

void TrashPiece::EndHold() {
    _isHolding = false;
    if (const auto hand = Hand()) hand->ResetHoldTime();
    if (const auto main = Main::Instance()) {
        if (main->ControlView()) main->ControlView()->StopHoldProgressUI();
        main->StopCleaningTool();
    }
}

}
