#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// Fills a slot of the row, and leaves a `LoungeObject` on the root.
void Lounge(Object& root);

}
