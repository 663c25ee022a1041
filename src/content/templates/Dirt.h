#pragma once

#include "hotel/rooms/TrashPiece.h"
#include "platform/render/Mesh.h"

namespace Orvanstead::Content {

/// Makes `root` a piece of trash whose target and sparkle lie round `centre`.
TrashPiece::Setup Dirt(Object& root, ETrashType type, Vec3 centre, Vec3 size,
                       AudioUtil::ESFXType sound = AudioUtil::ESFXType::Trash_Removable);
/// Makes `root` a picture on a wall, which hangs askew while it is dirty.
TrashPiece::Setup CrookedPicture(Object& root, const std::string& name, const Mesh::Recipe& picture);

}
