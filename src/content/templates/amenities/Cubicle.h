#pragma once

#include "hotel/amenities/RestroomCell.h"
#include "platform/render/Mesh.h"

namespace Orvanstead::Content {

/// Between the middles of its partitions, and from its door to the wall.
inline constexpr Vec2 CUBICLE_SIZE{1.5F, 1.9F};

/// What never changes: the front, the partition on its right, and the toilet. Its origin is the foot of the door.
void CubicleFixtures(MeshBuilder& b);
/// All the rest, at the same origin.
RestroomCell& AddCubicle(Object& parent, Vec3 position);

}
