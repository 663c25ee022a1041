#pragma once

#include "player/interaction/InteractableTrashCan.h"

namespace Orvanstead::Content {

/// A bin on a floor of 0.62 m square, whose lid flaps when it takes a stack.
InteractableTrashCan& AddTrashCan(Object& parent, Vec3 position, float yaw);

}
