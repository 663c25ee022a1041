#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// The street side of the building with its name, none of which can be seen from within.
Object& AddHotelFront(Object& parent);
/// The sliding doors and the canopy over them.
void AddEntrance(Object& parent);

}
