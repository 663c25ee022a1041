#pragma once

#include <memory>

#include "foundation/behaviours/BehaviourBase.h"
#include "hotel/guests/EGuestType.h"
#include "hotel/guests/GuestStateMachine.h"
#include "platform/core/Event.h"

namespace Platform {
class Animator;
class NavAgent;
}

namespace Orvanstead {

/// Anybody who walks through the hotel as a guest. The root object is tagged "Guest" and carries the agent and a
/// `Visitor` collider, so that doors open for it.
class GuestBase : public BehaviourBase {
public:
    static constexpr float MIN_DISTANCE_TO_ARRIVED = 0.3F;

    struct Setup {
        Ref<Platform::NavAgent> navAgent;
        /// Has the bool "IsMove", and whatever the kind of guest adds.
        Ref<Animator> animator;
        EGuestType guestType = EGuestType::W_Ponytail;
    };

    virtual void Init();
    /// Ends the guest and destroys its object.
    virtual void Release();
    /// Walks there, turns, then runs `OnArrived`, with the callbacks of any walk that this one cuts short.
    /// The walk animation stays on.
    virtual void MoveTo(Vec3 targetPos, Quat targetRot, const Action<>& onArrivedCallback);
    virtual void SetMoveAnimation(bool isMoving);

    void MoveToPoint(const Object& point, const Action<>& onArrivedCallback = {});
    /// Less than `distance` is left of the current walk.
    bool IsWithinReach(float distance) const;
    bool StandsAt(const Object& point) const;
    /// It stands there, or is on its way.
    bool IsBoundFor(const Object& point) const;
    void PlayVoiceRoom(bool isNiceRoom);

    Ref<Platform::NavAgent> NavAgent() const { return _navAgent; }
    /// Null before `Init`, after `Release`, and for guests that need none.
    std::shared_ptr<GuestStateMachine> StateMachine() const { return _stateMachine; }
    EGuestType GuestType() const { return _guestType; }
    void SetGuestType(EGuestType type) { _guestType = type; }
    bool IsMale() const { return _isMale; }

    template <class State, class... Args>
    void ChangeState(Args&&... arguments) {
        if (const auto machine = _stateMachine)
            machine->ChangeState(std::make_shared<State>(std::forward<Args>(arguments)...));
    }
    void TickState();

    Event<> OnArrived;

protected:
    explicit GuestBase(Setup setup);

    void Update() override { TickState(); }
    void CreateStateMachine();
    /// Shows the effect at that point and plays the voice.
    void ShowReaction(bool isNiceRoom, const Ref<Object>& point);

    Ref<Platform::NavAgent> _navAgent;
    Ref<Animator> _animator;
    RoutineHandle _moveCoroutine;

private:
    Routine TurnWhileWalking(Quat targetRot);

    std::shared_ptr<GuestStateMachine> _stateMachine;
    EGuestType _guestType;
    bool _isMale = false;
};

}
