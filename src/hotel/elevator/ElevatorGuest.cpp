/*
 * Sends a guest to its exit point, polls the distance each frame, and releases it once it is near
 * enough, so no arrival callback is needed.
 */
#include "hotel/elevator/ElevatorGuest.h"

namespace Orvanstead {

void ElevatorGuest::Init() {
    GuestBase::Init();
    SetMoveAnimation(false);
}

void ElevatorGuest::Release() {
    OnArrived.Clear();
    GuestBase::Release();
}

void ElevatorGuest::ExitElevator(Vec3 targetPos, Quat targetRot) {
    MoveTo(targetPos, targetRot, {});
    RestartCoroutine(_moveCoroutine, WaitAfterArrival());
}

Routine ElevatorGuest::WaitAfterArrival() {
    while (!IsWithinReach(MIN_DISTANCE_TO_ARRIVED)) co_await NextFrame{};
    Release();
}

}
