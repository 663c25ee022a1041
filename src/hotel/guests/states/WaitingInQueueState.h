#pragma once

#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/states/StateOf.h"

namespace Orvanstead {

/// Walks to its line at the front desk and waits to be first. Companions stay in it for good, doing nothing.
class WaitingInQueueState final : public StateOf<HotelGuest> {
public:
    void MoveToQueuePosition(HotelGuest& guest, int queueIndex);

private:
    void OnEnter(HotelGuest& guest) override;
    void OnUpdate(HotelGuest& guest) override;
    void OnExit(HotelGuest& guest) override { guest.SetMoveAnimation(false); }

    Ref<Object> _targetQueuePosition;
    bool _isMovingToFront = false;
};

}
