#pragma once

#include "foundation/Namespaces.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// The templates of the developer console: its panel, a tab, and the five kinds of item.
void RegisterCheatConsole();
/// The button that opens it, which is switched off outside a developer build.
void BuildCheatOpener(Object& root);

}
