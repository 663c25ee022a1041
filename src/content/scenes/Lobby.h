#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

struct SceneParts;

/// The hall with its variants, its queue and the staff's round.
void BuildLobby(Object& root, SceneParts& parts);

}
