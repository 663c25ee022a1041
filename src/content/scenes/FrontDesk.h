#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

struct SceneParts;

/// The desk and what is paid on it, the shop computer and the trash can.
void BuildFrontDesk(Object& root, SceneParts& parts);

}
