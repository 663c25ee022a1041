#pragma once

#include "content/models/Materials.h"

/// What stands about in the storage room.
namespace Orvanstead::Content {

inline constexpr Vec3 RACK_SIZE{0.92F, 2.3F, 0.5F};
inline constexpr float RACK_BOARDS[] = {0.12F, 0.82F, 1.36F};

/// One bay of open shelving, with a back of that colour.
Mesh::Recipe Rack(Color back);
/// 0.7 m wide and deep, with folded towels on top.
void WashingMachine(MeshBuilder& b);
void MopAndBucket(MeshBuilder& b);
/// Leans against a wall 0.3 m behind it.
void Ladder(MeshBuilder& b);
/// For a wall: a board with bottles on it.
void BottleShelf(MeshBuilder& b);
/// For a wall.
void Pinboard(MeshBuilder& b);
/// Three of them, piled on a floor of 0.9 by 0.55 m.
void Crates(MeshBuilder& b);

}
