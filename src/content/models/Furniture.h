#pragma once

#include "content/models/Materials.h"

namespace Orvanstead::Content {

/// 0.9 m deep, and 0.66 m wide for each seat plus 0.4. With one seat it is an armchair.
Mesh::Recipe Sofa(Color cloth, Color pillow = MUSTARD, int seats = 3);
Mesh::Recipe Chair(Color cloth, Color wood = WALNUT);
Mesh::Recipe RoundTable(float radius, float height, Color top = IVORY);
/// On four legs.
Mesh::Recipe Table(Vec3 size, Color wood = WALNUT);
/// With panelled doors.
Mesh::Recipe Cabinet(Vec3 size, Color wood = WALNUT, Color top = IVORY);
/// 0.5 m wide and 0.66 m high with its handle.
Mesh::Recipe Suitcase(Color color);
/// Three, lying on each other.
void Books(MeshBuilder& b);
void Teacup(MeshBuilder& b);

}
