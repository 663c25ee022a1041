#pragma once

#include "hotel/guests/VendingmachineGuest.h"
#include "hotel/guests/states/StateOf.h"

namespace Orvanstead {

class GuestManager;
class InteractableVendingmachine;

/// What each state of a vending-machine guest hands on to the next.
struct VendingmachineVisit {
    Ref<InteractableVendingmachine> machine;
    Ref<GuestManager> guestManager;
    Vec3 despawnPos{0};
    Quat despawnRot = NO_ROTATION;
};

class VendingmachineState : public StateOf<VendingmachineGuest> {
public:
    explicit VendingmachineState(VendingmachineVisit visit) : _visit(std::move(visit)) {}

protected:
    VendingmachineVisit _visit;
};

/// Stands in line; the first buys as soon as the machine has a can.
class VendingmachineWaitingState final : public VendingmachineState {
public:
    using VendingmachineState::VendingmachineState;

private:
    void OnEnter(VendingmachineGuest& guest) override;
    void OnUpdate(VendingmachineGuest& guest) override;
    void OnExit(VendingmachineGuest& guest) override { guest.SetMoveAnimation(false); }

    int QueueIndex(const VendingmachineGuest& guest) const;
};

/// Buys and drinks, and stays first in line meanwhile.
class VendingmachineUsingState final : public VendingmachineState {
public:
    static constexpr float ANIMATION_TIME = 11;

    using VendingmachineState::VendingmachineState;

private:
    void OnEnter(VendingmachineGuest& guest) override;
    void OnExit(VendingmachineGuest& /*guest*/) override { _wait.Stop(); }

    RoutineHandle _wait;
};

class VendingmachineExitState final : public VendingmachineState {
public:
    using VendingmachineState::VendingmachineState;

private:
    void OnEnter(VendingmachineGuest& guest) override;
};

}
