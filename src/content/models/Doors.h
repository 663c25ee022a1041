#pragma once

#include "content/models/Materials.h"

namespace Orvanstead::Content {

/// Runs along +x from its hinge at the origin. The higher its grade, from 1 to 3, the finer its panels.
Mesh::Recipe DoorLeaf(Vec2 size, Color color, int grade);
/// Crossed boards and a padlock, for a doorway whose threshold is the origin.
Mesh::Recipe Boarding(Vec2 size);
/// Muddy hand prints, round the origin.
void HandPrints(MeshBuilder& b);
/// Lies on the floor: a dashed frame round a plus.
Mesh::Recipe FloorZone(Vec2 size, Color color);

}
