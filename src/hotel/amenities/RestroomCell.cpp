/*
 * Runs one toilet cell: the timed use by a guest, the door, the chair and the refill. UseCell
 * keeps the guest and the timer until LeaveCell, Release or another UseCell vacates the cell.
 * Paper counts come from outside through UpdateAvailableCnt; neither a use nor a refill changes
 * them here. Refill plays the cleaning and calls back, and the caller then stores the new count.
 */
#include "hotel/amenities/RestroomCell.h"

#include "foundation/audio/AudioUtil.h"
#include "foundation/waits/CoroutineUtil.h"
#include "hotel/guests/RestroomGuest.h"
#include "hotel/rooms/FillAmountOverTime.h"
#include "interface/Widgets.h"
#include "platform/animation/Animator.h"
#include "player/interaction/InteractableTouchable.h"

namespace Orvanstead {

namespace {

constexpr float CHAIR_CLEAN_DELAY = 0.2F;
constexpr float SHINE_DURATION = 3.5F;

}

void RestroomCell::Init(int index, int availableCtn, const Action<>& notAvailable, const Action<Vec3, int>& onTouch) {
    Vacate();
    _index = index;
    _notAvailable = notAvailable;
    SetShown(_setup.inUse, false);
    SetShown(_setup.shine, false);
    if (_setup.touchable) {
        // Clearing first keeps a repeated Init from answering one tap twice.
        _setup.touchable->OnTouch.Clear();
        _setup.touchable->OnTouch.Add([onTouch, index](Vec3 position) { onTouch(position, index); });
    }
    // Must follow the assignment of _notAvailable, which is called at once when the count is 0.
    UpdateAvailableCnt(availableCtn);
}

void RestroomCell::Release() {
    Vacate();
    StopAllCoroutines();
    if (_setup.touchable) _setup.touchable->OnTouch.Clear();
    _notAvailable = {};
    SetShown(_setup.inUse, false);
    SetShown(_setup.noPaper, false);
    SetText(_setup.occupiedTime, "");
    SetDoor(false);
    _index = 0;
    _availableCtn = 0;
}

void RestroomCell::UpdateAvailableCnt(int availableCnt) {
    _availableCtn = availableCnt;
    const bool isEmpty = availableCnt <= 0;
    SetShown(_setup.noPaper, isEmpty);
    if (isEmpty) _notAvailable();
    // A refill has cleaned the chair long before its paper is counted.
    if (!_refillRoutine) SetChairDirty(isEmpty);
}

void RestroomCell::SetDoor(bool isOpen) {
    if (_setup.doorAnim) _setup.doorAnim->SetBool("IsOpen", isOpen);
}

void RestroomCell::SetChairDirty(bool isDirty) {
    if (_setup.chairAnim) _setup.chairAnim->SetBool("IsDirty", isDirty);
}

void RestroomCell::UseCellDoor(bool isAutoClose, bool isPlayerOpened) {
    SetDoor(true);
    if (isPlayerOpened) AudioUtil::PlaySFX(AudioUtil::ESFXType::Door_Open);
    // The door must not shut on a guest who follows the last one in.
    StopCoroutine(_autoCloseRoutine);
    // On a switched-off cell the door opens without a timed closing.
    if (isAutoClose && GetObject().IsActiveInHierarchy()) {
        _autoCloseRoutine = InvokeAfter(AUTO_CLOSE_DELAY, {this, &RestroomCell::CloseDoor});
    }
}

void RestroomCell::CloseDoor() {
    SetDoor(false);
    StopCoroutine(_autoCloseRoutine);
}

void RestroomCell::UseCell(RestroomGuest& guest, const Action<>& onComplete) {
    Vacate();
    _guest = guest;
    _isUsing = true;
    // The guest keeps the time, so that it gets up again even when the cell is switched off.
    _useRoutine = guest.InvokeAfter(USE_DURATION, onComplete);
    if (GetObject().IsActiveInHierarchy()) UpdateUsingUI(USE_DURATION);
}

void RestroomCell::UpdateUsingUI(float duration) {
    StartCoroutine(FillAmountOverTime(_setup.inUse, _setup.occupiedTime, duration));
}

// The cell is already free when onComplete runs, and the door is left to shut by itself after
// AUTO_CLOSE_DELAY.
void RestroomCell::LeaveCell(const Action<>& onComplete) {
    Vacate();
    SetShown(_setup.inUse, false);
    UseCellDoor(true, false);
    onComplete();
}

void RestroomCell::Vacate() {
    StopCoroutine(_useRoutine);
    _isUsing = false;
    _guest = {};
}

// The handle in _refillRoutine also tells UpdateAvailableCnt to leave the chair alone while the
// cleaning runs.
void RestroomCell::CleanToilet(const Action<>& onComplete) { RestartCoroutine(_refillRoutine, Refill(onComplete)); }

Routine RestroomCell::Refill(Action<> onComplete) {
    // Switching off and on again restarts the effect even if it is still shown from the last
    // refill.
    SetShown(_setup.shine, false);
    SetShown(_setup.shine, true);
    UseCellDoor(false, true);
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Trash_Toilet_Chair);
    co_await CoroutineUtil::WaitForSeconds(CHAIR_CLEAN_DELAY);
    SetChairDirty(false);
    // The door was opened without auto-close, so it stays open until CloseDoor below. The callback
    // comes 0.2 + 3.5 = 3.7 seconds after the start.
    co_await CoroutineUtil::WaitForSeconds(SHINE_DURATION);
    CloseDoor();
    onComplete();
}

}
