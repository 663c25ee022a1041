#pragma once

#include "hotel/guests/GuestBase.h"

namespace Orvanstead {

/// The base of a state that only one kind of guest enters.
template <class Guest>
class StateOf : public IGuestState {
public:
    void Enter(GuestBase& guest) final { OnEnter(static_cast<Guest&>(guest)); }
    void Update(GuestBase& guest) final { OnUpdate(static_cast<Guest&>(guest)); }
    void Exit(GuestBase& guest) final { OnExit(static_cast<Guest&>(guest)); }

protected:
    virtual void OnEnter(Guest& guest) = 0;
    virtual void OnUpdate(Guest& /*guest*/) {}
    virtual void OnExit(Guest& /*guest*/) {}
};

}
