#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

struct SceneParts;

/// What the row of rooms grows from, and the elevator at its end.
void BuildRoomRow(Object& root, SceneParts& parts);

}
