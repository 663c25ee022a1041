#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// The first scene: the application object, and the loading screen over a town at dusk.
void LoadingScene(Object& root);

}
