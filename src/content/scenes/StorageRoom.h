#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

struct SceneParts;

/// The storage room with its shelves, and the lobby's vending machine, which its manager looks after.
void BuildStorageRoom(Object& root, SceneParts& parts);

}
