/*
 * Turns door commands into the animator's bool and passes its door events on to the callbacks
 * given to `Init`, until `Release` empties them.
 */
#include "hotel/elevator/Elevator.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "player/interaction/InteractableTrashCan.h"

namespace Orvanstead {

void Elevator::OnCreate() {
    _setup.animator->On("AnimEvent_AfterOpenDoor").Add(this, &Elevator::AnimEvent_AfterOpenDoor);
    _setup.animator->On("AnimEvent_AfterCloseDoor").Add(this, &Elevator::AnimEvent_AfterCloseDoor);
}

void Elevator::Init(const Ref<ElevatorWallPosition>& wallPosition, const Action<>& onOpenDoor,
                    const Action<>& onCloseDoor, const Action<Vec3>& onTouchTrashCan) {
    OnOpenDoor = onOpenDoor;
    OnCloseDoor = onCloseDoor;
    _onTouchTrashCan = onTouchTrashCan;
    if (_setup.trashCan) _setup.trashCan->OnTouch.Add(onTouchTrashCan);
    if (!wallPosition) Log::Error("Elevator: Wall position is null");
}

void Elevator::Release() {
    // Needs the very action that `Init` added, which is why a copy is kept until here.
    if (_setup.trashCan) _setup.trashCan->OnTouch.Remove(_onTouchTrashCan);
    OnOpenDoor = {};
    OnCloseDoor = {};
    _onTouchTrashCan = {};
}

void Elevator::SetDoor(bool open) {
    // `exchange` yields the previous state, so repeating the same command does not reach the
    // animator.
    if (std::exchange(_isDoorOpen, open) != open) _setup.animator->SetBool("IsOpen", open);
}

}
