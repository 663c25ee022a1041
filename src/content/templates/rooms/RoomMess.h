#pragma once

#include "content/templates/rooms/RoomStyle.h"
#include "hotel/rooms/InteractableRoomTrash.h"
#include "platform/scene/Template.h"

namespace Orvanstead {
class InteractableTouchable;
}

namespace Orvanstead::Content {

/// Adds the furniture that every stay leaves in disorder: the better the room, the more of it.
std::vector<Ref<InteractableRoomTrash>> AddRoomMess(Object& interior, const RoomStyle& style);
/// The same furniture in good order, for a picture of the room.
void PaintTidyFurniture(MeshBuilder& b, const RoomStyle& style);

/// What is laid on a room's floor.
std::vector<Template<InteractableRoomTrash>> RoomLitterTemplates();
Template<InteractableTouchable> TipTemplate();

}
