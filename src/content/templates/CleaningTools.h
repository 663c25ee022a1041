#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// Scrubs the surface whose normal is its own up.
Object& AddBrush(Object& parent);
/// Held in view of the camera `eyes`. It is switched on for either tool, and keeps out of sight while `brush` works.
Object& AddBlower(Object& eyes, const Ref<Object>& brush);

}
