/*
 * Walks a main guest and its companions to their line, then requests a room once the main guest is
 * first. The target set by MoveToQueuePosition is what lets the update act at all.
 */
#include "hotel/guests/states/WaitingInQueueState.h"

#include "hotel/guests/GuestCounterQueueLine.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/guests/Turning.h"
#include "hotel/guests/states/RequestingRoomState.h"
#include "state/Main.h"

namespace Orvanstead {

namespace {

constexpr float ARRIVAL_DISTANCE = 0.2F;
constexpr float COMPANION_INTERVAL = 0.4F;

}

void WaitingInQueueState::OnEnter(HotelGuest& guest) {
    // Companions get no target here, so OnUpdate returns early for them; the main guest sends them
    // to their side places.
    if (!guest.IsMainGuest()) return;
    const int queueIndex = Main::Instance()->GuestManager()->GetQueueIndex(guest);
    _isMovingToFront = queueIndex == 0;
    MoveToQueuePosition(guest, queueIndex);
}

void WaitingInQueueState::MoveToQueuePosition(HotelGuest& guest, int queueIndex) {
    const auto line = Main::Instance()->GuestManager()->PositionManager()->GetQueueLine(queueIndex);
    if (!line) return;
    _targetQueuePosition = line->CenterPos;
    guest.MoveToPoint(*line->CenterPos);
    guest.SendCompanions(line->SidePoses, COMPANION_INTERVAL);
}

void WaitingInQueueState::OnUpdate(HotelGuest& guest) {
    if (!_targetQueuePosition || !guest.IsWithinReach(ARRIVAL_DISTANCE)) return;

    Turning::Snap(guest.GetObject(), _targetQueuePosition->Rotation());
    guest.SetMoveAnimation(false);
    // The flag is set only on entering, so a guest that has moved up since then is recognised by
    // asking the manager.
    if (_isMovingToFront || Main::Instance()->GuestManager()->IsGuestFirstInLine(guest))
        guest.ChangeState<RequestingRoomState>();
}

}
