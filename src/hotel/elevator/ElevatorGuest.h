#pragma once

#include "hotel/guests/GuestBase.h"

namespace Orvanstead {

/// Somebody on the way to another floor. The elevator manager leads it; it has no states.
class ElevatorGuest : public GuestBase {
public:
    explicit ElevatorGuest(Setup setup) : GuestBase(std::move(setup)) {}

    void Init() override;
    void Release() override;
    /// Walks there, and is gone.
    void ExitElevator(Vec3 targetPos, Quat targetRot);

private:
    Routine WaitAfterArrival();
};

}
