#pragma once

#include "content/models/Materials.h"

/// What hangs on walls, each round its origin.
namespace Orvanstead::Content {

enum class Motif { Mountains, Sailboat, Sunset, Lemons, Balloon };

Mesh::Recipe FramedPicture(Motif motif, Vec2 size, Color frame = BRASS);
/// 0.5 m across.
Mesh::Recipe WallClock(float hour);
/// A sagging string of pennants.
Mesh::Recipe Garland(float width);
/// 1.2 m across.
void SunburstMirror(MeshBuilder& b);

}
