#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

struct SceneParts;

/// Everything that stays on the screen while the hotel is played.
void BuildHud(Object& root, SceneParts& parts);

}
