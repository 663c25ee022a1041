#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Tracked.h"

namespace Orvanstead {

class GuestBase;

/// One stage of a guest's visit. Each transition makes a new one.
class IGuestState : public Tracked {
public:
    virtual void Enter(GuestBase& guest) = 0;
    virtual void Update(GuestBase& /*guest*/) {}
    virtual void Exit(GuestBase& /*guest*/) {}
};

}
