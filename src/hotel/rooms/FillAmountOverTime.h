#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "platform/core/Routine.h"

namespace Platform {
class Label;
class Object;
}

namespace Orvanstead {

/// Shows `indicator` for `duration` seconds, with the time left on `label`. When the indicator is a filled image, it
/// fills from empty to `targetFill` meanwhile.
Routine FillAmountOverTime(Ref<Object> indicator, Ref<Label> label, float duration, float targetFill = 1);

}
