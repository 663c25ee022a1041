#pragma once

#include "content/models/Materials.h"

/// The large things that give a lobby its character.
namespace Orvanstead::Content {

/// Each of these three fits a floor of 2 by 0.7 m, with its back to a wall.
void Fireplace(MeshBuilder& b);
void Aquarium(MeshBuilder& b);
void Piano(MeshBuilder& b);

/// Laden, on a floor of 1.3 by 0.7 m.
void LuggageCart(MeshBuilder& b);
/// A wall of upright slats, alike on both sides.
Mesh::Recipe SlatScreen(Vec3 size, Color ground, Color wood);

}
