#pragma once

#include "content/models/Materials.h"

/// What guests leave behind. Each is about 0.7 m across, and lies clear of any rug.
namespace Orvanstead::Content {

void PaperBalls(MeshBuilder& b);
void BananaPeel(MeshBuilder& b);
void SpiltCoffee(MeshBuilder& b);
void MuddyPrints(MeshBuilder& b);
void FallenLeaves(MeshBuilder& b);

/// These three are for walls.
Mesh::Recipe Splat(Color color);
void Scribble(MeshBuilder& b);
void Cobweb(MeshBuilder& b);

}
