#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

struct SceneParts;

/// The marker over the desk and the lines on the floor that lead a new player.
void BuildTutorialGuides(Object& root, SceneParts& parts);

}
