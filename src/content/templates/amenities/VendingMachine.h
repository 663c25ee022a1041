#pragma once

#include "hotel/amenities/InteractableVendingmachine.h"

namespace Orvanstead::Content {

/// It takes the floor from 0.75 m left of `foot` to 1.45 m right of it. The guests line
/// up on the left, for 3 m.
InteractableVendingmachine& AddVendingMachine(Object& parent, int id, Vec3 foot, float yaw);

}
