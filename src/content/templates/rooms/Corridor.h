#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// Adds a cell's length of the corridor round the origin: floor, carpet, ceiling and lamps. The slots bring its walls.
void AddCorridor(Object& cell);

}
