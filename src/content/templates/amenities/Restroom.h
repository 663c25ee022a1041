#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// Fills a slot of the row, and leaves a `RestroomObject` on the root.
void Restroom(Object& root);

}
