#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"

namespace Orvanstead {

/// Hears of a tap on a vending machine: its position, its id, and what to run once it has been refilled.
using VendingMachineTouch = Action<Vec3, int, Action<>>;

}
