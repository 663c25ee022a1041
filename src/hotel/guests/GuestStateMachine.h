#pragma once

#include <memory>

#include "hotel/guests/IGuestState.h"

namespace Orvanstead {

/// A state may replace itself, or release its guest, from within `Enter`, `Update` or one of its callbacks.
class GuestStateMachine {
public:
    explicit GuestStateMachine(GuestBase& guest) : _guest(&guest) {}

    void ChangeState(std::shared_ptr<IGuestState> newState);
    void Update();
    /// Drops the current state without its `Exit`.
    void Release();

private:
    std::shared_ptr<IGuestState> _currentState;
    /// The state replaced last, whose callback may still be running.
    std::shared_ptr<IGuestState> _previousState;
    GuestBase* _guest;
};

}
