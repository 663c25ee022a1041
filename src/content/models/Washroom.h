#pragma once

#include "content/models/Materials.h"

/// The fittings of the restroom.
namespace Orvanstead::Content {

/// Its origin is on the floor below the middle of the seat, 0.5 m before the wall.
void Toilet(MeshBuilder& b);
/// Over a `Toilet` of the same origin, and on the floor round it.
void ToiletGrime(MeshBuilder& b);
/// On a wall, with a bare core. `HungRoll` goes over it.
void RollHolder(MeshBuilder& b);
void HungRoll(MeshBuilder& b);
/// Hinged at its origin, and reaching along +x.
Mesh::Recipe CubicleDoor(float width);
/// A cabinet with two basins and their mirrors, 2.4 by 0.6 m, with its origin at the foot of the wall.
void Washstand(MeshBuilder& b);
void TowelRail(MeshBuilder& b);
void HandDryer(MeshBuilder& b);

}
