#pragma once

#include "content/models/Materials.h"

/// The vending machine, without the cans and the figures that change.
namespace Orvanstead::Content::VendingCabinet {

inline constexpr Vec3 SIZE{1.4F, 2.08F, 0.8F};
inline constexpr float FRONT = -SIZE.z / 2;
inline constexpr float HEADER_HEIGHT = 1.91F;
inline constexpr Vec2 COUNTER_SIZE{0.92F, 0.16F};

/// The middle of the dark strip below a cell's cans.
Vec3 CounterPlace(int cell);
/// Where the can of that number, 0 to 5, stands.
Vec3 CanPlace(int cell, int can);
Mesh::Recipe DisplayCan(int cell);

void Empty(MeshBuilder& b);
void Stocked(MeshBuilder& b);
/// Under a roped dust sheet.
void Wrapped(MeshBuilder& b);

}
