#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline Util::BehaviourExtensions {

/// Runs `routine` on `behaviour`, then calls `callback`. With no routine, that is on the next frame.
RoutineHandle Invoke(Behaviour& behaviour, Routine routine, Action<> callback);

}
