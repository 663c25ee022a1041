/*
 * Takes a restroom guest from the queue to a reserved cell, through its use, and out to the
 * despawn point. Each state hands a copy of its visit to the next, which is how the cell index
 * reserved while waiting reaches the states that open, use and close that cell. Arrival checks in
 * the updates drive the walking steps, while the using state moves on from a callback given to the
 * restroom.
 */
#include "hotel/guests/states/RestroomStates.h"

#include "hotel/amenities/RestroomCell.h"
#include "hotel/amenities/RestroomObject.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/Turning.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Orvanstead {

namespace {

constexpr float ARRIVAL_DISTANCE = 0.2F;
constexpr float SEAT_DISTANCE = 0.01F;

}

void RestroomWaitingState::OnEnter(RestroomGuest& guest) {
    const std::string& name = guest.GetObject().Name();
    if (!_visit.restroom) {
        Log::Error("RestroomWaitingState [" + name + "] - _restroomObject가 null입니다.");
        return;
    }
    const int index = _visit.guestManager->GetQueueIndex(guest);
    _targetQueuePosition = _visit.restroom->GetGuestLinePos(index);
    if (!_targetQueuePosition) {
        Log::Error(
            Format("RestroomWaitingState [{0}] - 대기열 인덱스가 범위를 벗어났습니다. index: {1}, "
                   "_restroomObject.GuestLineCount: {2}",
                   name, index, _visit.restroom->GuestLineCount()));
        return;
    }
    guest.MoveToPoint(*_targetQueuePosition);
}

void RestroomWaitingState::OnUpdate(RestroomGuest& guest) {
    // The target stays empty when entering failed, so this test also keeps a missing restroom from
    // being dereferenced below.
    if (!_targetQueuePosition || !guest.IsWithinReach(ARRIVAL_DISTANCE)) return;

    // The line may have moved up since, and its points need not all face one way.
    const int index = _visit.guestManager->GetQueueIndex(guest);
    // When the current index has no point, the previous target is kept and the dereference below
    // stays valid.
    if (const auto point = _visit.restroom->GetGuestLinePos(index)) _targetQueuePosition = point;
    Turning::Snap(guest.GetObject(), _targetQueuePosition->Rotation());
    guest.SetMoveAnimation(false);
    if (index != 0) return;

    // A negative result means that no cell was reserved; the guest stays in this state and asks
    // again on the next update.
    _visit.cellIndex = _visit.restroom->FindAvailableCellIndexAndReserve();
    if (_visit.cellIndex >= 0) guest.ChangeState<RestroomEnterCellState>(_visit);
}

void RestroomEnterCellState::OnEnter(RestroomGuest& guest) {
    // The place in line is given up only here, once a cell has been reserved.
    _visit.guestManager->DequeueRestroomGuest(guest);
    guest.MoveToPoint(*_visit.restroom->GetCell(_visit.cellIndex)->InnerSitPos());
    _visit.restroom->UseCellDoor(_visit.cellIndex, false);
}

void RestroomEnterCellState::OnUpdate(RestroomGuest& guest) {
    if (guest.IsWithinReach(SEAT_DISTANCE)) guest.ChangeState<RestroomUsingState>(_visit);
}

void RestroomEnterCellState::OnExit(RestroomGuest& guest) {
    guest.SetMoveAnimation(false);
    _visit.restroom->CloseDoor(_visit.cellIndex);
}

void RestroomUsingState::OnEnter(RestroomGuest& guest) {
    // The visit is captured by value, so the callback does not depend on this state object for it.
    const auto standUp = [&guest, visit = _visit] {
        guest.SetSitDown(false);
        guest.ChangeState<RestroomExitState>(visit);
    };
    guest.SetSitDown(true);
    _visit.restroom->UseCell(guest, _visit.cellIndex, {&guest, standUp});
}

void RestroomExitState::OnEnter(RestroomGuest& guest) { guest.MoveToPoint(*_visit.despawnPos); }

void RestroomExitState::OnUpdate(RestroomGuest& guest) {
    if (!guest.IsWithinReach(ARRIVAL_DISTANCE)) return;
    _visit.guestManager->RemoveRestroomGuest(guest);
    guest.Release();
}

}
