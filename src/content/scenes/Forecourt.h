#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

struct SceneParts;

/// The court before the hotel, its facade and its doors, and the switch between outside and inside.
void BuildForecourt(Object& root, SceneParts& parts);

}
