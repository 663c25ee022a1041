/*
 * Swaps a guest's states and forwards the frame update to the current one.
 */
#include "hotel/guests/GuestStateMachine.h"

#include <utility>

namespace Orvanstead {

void GuestStateMachine::ChangeState(std::shared_ptr<IGuestState> newState) {
    if (!_guest) return;
    GuestBase& guest = *_guest;

    if (_currentState) _currentState->Exit(guest);
    // Swapped before Enter, so that a further change made inside Enter is not overwritten.
    _previousState = std::exchange(_currentState, newState);
    newState->Enter(guest);
}

void GuestStateMachine::Update() {
    // The copy keeps the state alive if its Update replaces it.
    if (const auto state = _currentState) state->Update(*_guest);
}

void GuestStateMachine::Release() {
    _currentState = nullptr;
    _guest = nullptr;
}

}
