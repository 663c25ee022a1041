/*
 * Walks a member of staff around a closed round of points, pausing for a random time at each. One
 * coroutine does it all: it steers the agent, turns the object every frame while walking, then
 * faces the point's rotation and waits.
 */
#include "hotel/lobby/StaffPatroller.h"

#include "foundation/waits/CoroutineUtil.h"
#include "hotel/guests/Turning.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"

namespace Orvanstead {

namespace {

constexpr float ARRIVAL_DISTANCE = 0.2F;
/// A turn of this many degrees or more is made at the full rate.
constexpr float SHARP_TURN = 90;

}

void StaffPatroller::Init(std::vector<Ref<Object>> patrolPoints) {
    _patrolPoints = std::move(patrolPoints);
    _currentIndex = 0;
    _setup.agent->SetUpdatePosition(true);
    // The agent only moves the object; turning is left to UpdateRotationTowardsDirection and
    // SmoothLookAt, which would otherwise compete with it.
    _setup.agent->SetUpdateRotation(false);
    StopCoroutine(_patrolRoutine);
    // Patrol indexes the list at once and divides by its size, so it must not start on an empty
    // one.
    if (!_patrolPoints.empty()) _patrolRoutine = StartCoroutine(Patrol());
}

void StaffPatroller::Release() {
    // The coroutine is stopped before the points it reads are cleared.
    StopCoroutine(_patrolRoutine);
    _patrolPoints.clear();
}

void StaffPatroller::SetMoveAnimation(bool isMoving) {
    if (_setup.animator) _setup.animator->SetBool("IsMove", isMoving);
}

Routine StaffPatroller::Patrol() {
    const Ref<NavAgent> agent = _setup.agent;
    while (true) {
        const Ref<Object> target = _patrolPoints[_currentIndex];
        agent->SetStopped(false);
        agent->SetDestination(target->Position());
        SetMoveAnimation(true);
        // While a path is pending, the remaining distance does not yet describe the new
        // destination and could pass for an arrival.
        while (agent->IsPathPending() || agent->RemainingDistance() > ARRIVAL_DISTANCE) {
            UpdateRotationTowardsDirection();
            co_await NextFrame{};
        }

        SetMoveAnimation(false);
        agent->SetStopped(true);
        co_await SmoothLookAt(target->Rotation());
        co_await CoroutineUtil::WaitForSeconds(Random::Game().Range(_setup.minWaitTime, _setup.maxWaitTime));
        // With 3 points the index runs 0, 1, 2 and back to 0.
        _currentIndex = (_currentIndex + 1) % _patrolPoints.size();
    }
}

void StaffPatroller::UpdateRotationTowardsDirection() {
    const auto heading = Turning::HeadingOf(*_setup.agent);
    if (!heading) return;
    // With the default speeds of 2 and 5, a turn of 45 degrees gives 0.5 and so a speed of 3.5.
    const float sharpness = Angle(GetObject().Rotation(), *heading) / SHARP_TURN;
    Turning::Step(GetObject(), *heading, Lerp(_setup.minRotationSpeed, _setup.rotationSpeed, sharpness));
}

Routine StaffPatroller::SmoothLookAt(Quat finalRotation) {
    return Turning::Face(GetObject(), finalRotation, _setup.rotationSpeed);
}

}
