#pragma once

#include "hotel/rooms/RoomObject.h"
#include "platform/scene/Template.h"

namespace Orvanstead::Content {

/// For levels 1 to 3.
Template<RoomObject> GuestRoomTemplate(int level);

}
