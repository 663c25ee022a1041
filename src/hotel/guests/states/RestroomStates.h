#pragma once

#include "hotel/guests/RestroomGuest.h"
#include "hotel/guests/states/StateOf.h"

namespace Orvanstead {

class GuestManager;
class RestroomObject;

/// What each state of a restroom guest hands on to the next.
struct RestroomVisit {
    Ref<RestroomObject> restroom;
    Ref<GuestManager> guestManager;
    Ref<Object> despawnPos;
    /// Known once a cell has been reserved.
    int cellIndex = -1;
};

class RestroomState : public StateOf<RestroomGuest> {
public:
    explicit RestroomState(RestroomVisit visit) : _visit(std::move(visit)) {}

protected:
    RestroomVisit _visit;
};

/// Stands in line; the first reserves a cell as soon as one is free and has paper.
class RestroomWaitingState final : public RestroomState {
public:
    using RestroomState::RestroomState;

private:
    void OnEnter(RestroomGuest& guest) override;
    void OnUpdate(RestroomGuest& guest) override;
    void OnExit(RestroomGuest& guest) override { guest.SetMoveAnimation(false); }

    Ref<Object> _targetQueuePosition;
};

class RestroomEnterCellState final : public RestroomState {
public:
    using RestroomState::RestroomState;

private:
    void OnEnter(RestroomGuest& guest) override;
    void OnUpdate(RestroomGuest& guest) override;
    void OnExit(RestroomGuest& guest) override;
};

class RestroomUsingState final : public RestroomState {
public:
    using RestroomState::RestroomState;

private:
    void OnEnter(RestroomGuest& guest) override;
};

class RestroomExitState final : public RestroomState {
public:
    using RestroomState::RestroomState;

private:
    void OnEnter(RestroomGuest& guest) override;
    void OnUpdate(RestroomGuest& guest) override;
};

}
