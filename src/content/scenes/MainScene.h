#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// The hotel, with everything in it and on the screen.
void MainScene(Object& root);

}
