#pragma once

#include "content/models/Materials.h"

/// What stands out of doors.
namespace Orvanstead::Content {

void StreetLamp(MeshBuilder& b);
void Bench(MeshBuilder& b);
/// Two posts with a chain between them along x.
Mesh::Recipe Bollards(float span);
Mesh::Recipe Hedge(Vec3 size);
/// 4 m long, heading along x.
Mesh::Recipe Car(Color paint);
/// Hangs from its origin, and slopes down and out.
Mesh::Recipe Awning(float width, Color stripe);
/// Painted on a wall, round its origin.
Mesh::Recipe OuterWindow(Vec2 size, bool isLit);
/// Its front is at z = 0, with a shop on the ground floor.
Mesh::Recipe TownHouse(float width, int floors, Color plaster, Color awning);

Mesh::Recipe Parasol(Color stripe);
Mesh::Recipe BeachHut(Color stripe);
Mesh::Recipe SailingBoat(Color sail);
void Lighthouse(MeshBuilder& b);

}
