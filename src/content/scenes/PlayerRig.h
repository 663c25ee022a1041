#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

struct SceneParts;

/// The player's body, eyes and cleaning tools.
void BuildPlayer(Object& root, SceneParts& parts);

}
