#pragma once

#include "content/scenes/LobbyTheme.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// The floor, the ceiling and the four walls, with what is fixed to them.
void AddLobbyShell(Object& variant, const LobbyTheme& theme);

}
