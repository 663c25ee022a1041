#pragma once

#include "content/templates/rooms/RoomStyle.h"

namespace Orvanstead::Content {

/// The floor, the back and the left wall from that z on, and all that stands along them but what gets dirty.
void PaintFarSide(MeshBuilder& b, const RoomStyle& style, float front = 0);

/// Adds the room's walls, floor and fixed furniture. `isDoorAjar` tells whether it can be seen into from the corridor.
/// Whatever else stands in the room belongs under the object returned, which is drawn only while it can be seen.
Object& AddRoomInterior(Object& root, const RoomStyle& style, std::function<bool()> isDoorAjar);

}
