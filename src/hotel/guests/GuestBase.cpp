/*
 * Moves a guest through the navigation agent, turns its body by hand and reports arrival through
 * an event. A walk starts in MoveTo, runs on in a coroutine that steers until the target is near,
 * and ends by raising OnArrived. Behaviour lives in the state machine, which is ticked from Update
 * and also by the queues when places change.
 */
#include "hotel/guests/GuestBase.h"

#include "foundation/audio/AudioUtil.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/GuestReactionManager.h"
#include "hotel/guests/Turning.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "state/Main.h"

namespace Orvanstead {

namespace {

constexpr float TURNING_RATE = 5;
/// From here on a guest turns the way its target faces.
constexpr float FINAL_TURN_DISTANCE = 0.5F;
// Queue points must lie more than twice this apart, or one position could match two of them.
constexpr float SPOT_RADIUS = 0.1F;

bool IsSameSpot(Vec3 a, Vec3 b) { return Length(Flattened(a - b)) <= SPOT_RADIUS; }

}

GuestBase::GuestBase(Setup setup)
    : _navAgent(std::move(setup.navAgent)), _animator(std::move(setup.animator)), _guestType(setup.guestType) {}

// The sex is worked out once here and picks the voice, so the type must be set beforehand.
void GuestBase::Init() { _isMale = IsMaleType(_guestType); }

void GuestBase::Release() {
    // The member is emptied first, so a state that asks for a change while it is being released
    // finds no machine and nothing new starts.
    if (const auto machine = std::exchange(_stateMachine, nullptr)) machine->Release();
    if (_navAgent) {
        _navAgent->ResetPath();
        _navAgent->SetStopped(true);
    }
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void GuestBase::CreateStateMachine() { _stateMachine = std::make_shared<GuestStateMachine>(*this); }

void GuestBase::TickState() {
    // The local copy keeps the machine alive through its own update, even if a state releases the
    // guest.
    if (const auto machine = _stateMachine) machine->Update();
}

void GuestBase::MoveTo(Vec3 targetPos, Quat targetRot, const Action<>& onArrivedCallback) {
    // Callbacks add up, so one from an interrupted walk still runs when the new walk ends.
    if (onArrivedCallback) OnArrived.Add(onArrivedCallback);
    SetMoveAnimation(true);
    _navAgent->SetStopped(false);
    _navAgent->SetDestination(targetPos);
    _navAgent->SetUpdatePosition(true);
    _navAgent->SetUpdateRotation(true);
    RestartCoroutine(_moveCoroutine, TurnWhileWalking(targetRot));
}

void GuestBase::MoveToPoint(const Object& point, const Action<>& onArrivedCallback) {
    MoveTo(point.Position(), point.Rotation(), onArrivedCallback);
}

Routine GuestBase::TurnWhileWalking(Quat targetRot) {
    Object& body = GetObject();
    while (!IsWithinReach(FINAL_TURN_DISTANCE)) {
        if (const auto heading = Turning::HeadingOf(*_navAgent)) Turning::Step(body, *heading, TURNING_RATE);
        co_await NextFrame{};
    }
    // The turn is awaited, so arrival is reported only once the guest faces the right way.
    co_await Turning::Face(body, targetRot, TURNING_RATE);
    OnArrived.RaiseOnce();
}

bool GuestBase::IsWithinReach(float distance) const {
    // While a path is still being computed the remaining distance says nothing about the new walk,
    // so a pending path never counts as near.
    return !_navAgent->IsPathPending() && _navAgent->RemainingDistance() < distance;
}

bool GuestBase::StandsAt(const Object& point) const { return IsSameSpot(GetObject().Position(), point.Position()); }

bool GuestBase::IsBoundFor(const Object& point) const { return IsSameSpot(_navAgent->Destination(), point.Position()); }

void GuestBase::SetMoveAnimation(bool isMoving) {
    if (_animator && _animator->GetBool("IsMove") != isMoving) _animator->SetBool("IsMove", isMoving);
}

void GuestBase::PlayVoiceRoom(bool isNiceRoom) {
    using enum AudioUtil::ESFXType;
    const auto nice = _isMale ? Voice_male_NiceRoom : Voice_Female_NiceRoom;
    const auto bad = _isMale ? Voice_male_BadRoom : Voice_Female_BadRoom;
    AudioUtil::PlaySFX(isNiceRoom ? nice : bad);
}

void GuestBase::ShowReaction(bool isNiceRoom, const Ref<Object>& point) {
    const EGuestReaction reaction = isNiceRoom ? EGuestReaction::Nice : EGuestReaction::Bad;
    // Without a point the effect appears at the guest itself.
    Main::Instance()->GuestManager()->ReactionManager()->SetReaction(reaction, point ? *point : GetObject());
    PlayVoiceRoom(isNiceRoom);
}

}
