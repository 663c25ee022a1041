#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline Util {

/// The common base of the game's and the framework's behaviours.
class BehaviourBase : public Behaviour {};

}
