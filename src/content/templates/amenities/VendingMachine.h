#pragma once

#include "hotel/amenities/InteractableVendingmachine.h"

namespace Orvanstead::Content {

/// `foot` lies 0.45 m before a wall, which must be free from 0.75 m to its left to 1.45 m to its right. The guests line
/// up on the left, for 3 m.
InteractableVendingmachine& AddVendingMachine(Object& parent, int id, Vec3 foot, float yaw);

}
