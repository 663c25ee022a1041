#pragma once

#include "content/templates/rooms/RoomStyle.h"
#include "hotel/rooms/GuestRoomDoor.h"

namespace Orvanstead::Content {

struct RoomDoorParts {
    GuestRoomDoor& door;
    /// Unturned while the door is shut.
    Object& hinge;
};

/// Adds a guest room's corridor wall with its door and all its signs.
RoomDoorParts AddRoomDoor(Object& root, const RoomStyle& style);

}
