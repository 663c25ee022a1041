#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline Core {

/// The place for a menu scene's behaviour, which this game does without.
class Menu final : public Behaviour {};

}
