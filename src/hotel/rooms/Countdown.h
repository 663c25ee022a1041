#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "platform/core/Routine.h"

namespace Platform {
class Label;
class Object;
}

namespace Orvanstead {

/// Shows `indicator` for `duration` seconds, with the time left on `label`. Each frame, `onProgress` gets the share of
/// the time that has gone.
Routine Countdown(Ref<Object> indicator, Ref<Label> label, float duration, Action<float> onProgress = {});

}
