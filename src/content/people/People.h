#pragma once

#include <vector>

#include "foundation/Namespaces.h"
#include "platform/scene/Template.h"

namespace Orvanstead {
class ElevatorGuest;
}

namespace Orvanstead::Content {

struct SceneParts;

/// The guests' templates and reactions, and the staff, who start on the lobby's patrol points.
void BuildPeople(Object& root, SceneParts& parts);
std::vector<Template<ElevatorGuest>> ElevatorGuestTemplates();

}
