#pragma once

#include "foundation/behaviours/BehaviourBase.h"

namespace Quillfern::inline Util {

/// An empty root for a scene in which the loading overlay is tried out.
class SimpleLoadingTestMain : public BehaviourBase {};

}
