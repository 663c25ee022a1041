#pragma once

#include <vector>

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// Adds the skyline, which is always there, and returns the variants of what lies across the road: town, then seaside.
std::vector<Ref<Object>> AddSurroundings(Object& root);

}
