#pragma once

#include "content/models/Materials.h"

/// Each glows, and in a baked mesh lights what is near it.
namespace Orvanstead::Content {

/// 0.55 m high.
Mesh::Recipe TableLamp(Color foot = TEAL);
void FloorLamp(MeshBuilder& b);
void Sconce(MeshBuilder& b);
/// A flat dome, for low ceilings.
void CeilingLight(MeshBuilder& b);
/// Each hangs 1.2 m.
void Chandelier(MeshBuilder& b);
void RattanPendants(MeshBuilder& b);
void TieredChandelier(MeshBuilder& b);

}
