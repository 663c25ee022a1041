#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

struct SceneParts;

/// The places where the lobby gets dirty, and what with.
void BuildLobbyTrash(Object& root, SceneParts& parts);

}
