#pragma once

#include <string>

#include "content/models/Pictures.h"
#include "content/models/Walls.h"

namespace Orvanstead::Content {

/// What tells one lobby from another. All share one plan, so the queue and the places for trash suit each.
struct LobbyTheme {
    std::string name;
    WallStyle walls;
    Paint floor;
    Color wood;
    /// The wall behind the desk, and the curtains.
    Color accent;
    Color carpet;
    Color sofa;
    Color armchair;
    Mesh::Recipe ceilingLamp;
    Mesh::Recipe showpiece;
    Motif motif;
};

std::vector<LobbyTheme> LobbyThemes();

}
