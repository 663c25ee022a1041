/*
 * Moves a vending-machine guest from the line to the machine and then out of the hotel. The
 * waiting state checks index, arrival and machine on each update, and the using state leaves on a
 * timer. The guest is dequeued only in the exit state, so it keeps its place while the animation
 * plays.
 */
#include "hotel/guests/states/VendingmachineStates.h"

#include "hotel/amenities/InteractableVendingmachine.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/Turning.h"

namespace Orvanstead {

int VendingmachineWaitingState::QueueIndex(const VendingmachineGuest& guest) const {
    return _visit.guestManager->GetQueueIndex(guest, _visit.machine->VendingMachineID());
}

void VendingmachineWaitingState::OnEnter(VendingmachineGuest& guest) {
    // A negative index means the guest has no place in line, so it is given no destination.
    if (const int index = QueueIndex(guest); index >= 0) guest.MoveToPoint(*_visit.machine->GetGuestLinePos(index));
}

void VendingmachineWaitingState::OnUpdate(VendingmachineGuest& guest) {
    const int index = QueueIndex(guest);
    if (index < 0 || !guest.IsWithinReach(GuestBase::MIN_DISTANCE_TO_ARRIVED)) return;
    guest.SetMoveAnimation(false);

    // A guest whose line has moved up stays where it is until the manager sends it on.
    const Object& point = *_visit.machine->GetGuestLinePos(index);
    // The distance is measured again, to the point for the current index, since the walk may have
    // ended at an earlier one.
    if (Length(Flattened(point.Position() - guest.GetObject().Position())) >= GuestBase::MIN_DISTANCE_TO_ARRIVED)
        return;

    Turning::Snap(guest.GetObject(), point.Rotation());
    if (index == 0 && _visit.machine->IsUsable()) guest.ChangeState<VendingmachineUsingState>(_visit);
}

void VendingmachineUsingState::OnEnter(VendingmachineGuest& guest) {
    guest.SetVendingMachineAnimation(_visit.machine->Use());
    // The handle is kept so that OnExit can stop the wait if the state ends sooner.
    _wait = guest.InvokeAfter(ANIMATION_TIME,
                              [&guest, visit = _visit] { guest.ChangeState<VendingmachineExitState>(visit); });
}

void VendingmachineExitState::OnEnter(VendingmachineGuest& guest) {
    _visit.guestManager->DequeueVendingmachineGuest(guest);
    _visit.guestManager->RemoveVendingmachineGuest(guest);
    guest.MoveTo(_visit.despawnPos, _visit.despawnRot, {&guest, [&guest] { guest.Release(); }});
}

}
