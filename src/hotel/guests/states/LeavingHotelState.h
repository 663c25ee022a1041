#pragma once

#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/states/StateOf.h"

namespace Orvanstead {

/// Walks out. The whole party vanishes when the main guest gets to the despawn point.
class LeavingHotelState final : public StateOf<HotelGuest> {
    void OnEnter(HotelGuest& guest) override;
    void OnUpdate(HotelGuest& guest) override;

    bool _hasStartedMoving = false;
};

}
