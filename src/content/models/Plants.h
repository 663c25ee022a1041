#pragma once

#include "content/models/Materials.h"

namespace Orvanstead::Content {

/// 0.45 m high and about as wide.
Mesh::Recipe FlowerPot(Color color);
/// Arching fronds, about 1.8 m high.
Mesh::Recipe PottedPalm(Color pot = IVORY);
/// Broad leaves, about 1.1 m high; scaled down it suits a table.
Mesh::Recipe LeafyPlant(Color pot = TERRACOTTA);
/// A clipped ball on a stem, 1.7 m high.
Mesh::Recipe Topiary(Color pot = NAVY);
/// For a table, 0.5 m high.
Mesh::Recipe FlowerVase(Color vase = TEAL, Color blossom = CORAL);
/// A trough of flowering bushes along x.
Mesh::Recipe Planter(float length, Color trough, Color blossom);

/// About 5 m high.
Mesh::Recipe Tree(Color crown = LEAF);
void PalmTree(MeshBuilder& b);

}
