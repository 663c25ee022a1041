#pragma once

#include "hotel/elevator/Elevator.h"
#include "hotel/elevator/ElevatorWallPosition.h"
#include "platform/scene/Template.h"

namespace Orvanstead::Content {

/// The wall that ends the corridor, with the ground and the points of those who ride.
ElevatorWallPosition& AddElevatorWall(Object& parent);
/// The doors, the car behind them and the trash can.
Template<Elevator> ElevatorTemplate();

}
