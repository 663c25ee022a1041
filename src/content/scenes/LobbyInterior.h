#pragma once

#include "content/scenes/LobbyTheme.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Content {

/// One variant of the lobby: floor, walls, ceiling and furniture, in pieces that are drawn only when in view.
Object& AddLobbyInterior(Object& parent, const LobbyTheme& theme);

}
