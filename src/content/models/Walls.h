#pragma once

#include "content/models/Materials.h"

namespace Orvanstead::Content {

struct WallStyle {
    Paint paper = Pattern::Stripes(CREAM, CREAM.Shaded(0.96F));
    Color wainscot = TEAL;
    /// The skirting, the rail and the cornice.
    Color trim = IVORY;
    float wainscotHeight = 1;
    /// Of the raised panels in the wainscot; 0 for none.
    float panelWidth = 0.8F;
};

/// A hole in a wall. `at` is its middle, in metres from the wall's left end.
struct Opening {
    float at = 0;
    float width = 1;
    float top = 2.3F;
    /// 0 for a door; a window's lies at or above the wainscot.
    float bottom = 0;
};

/// One face of a wall with skirting, wainscot, rail, paper and cornice, between two points of x and z. It faces whoever
/// has `left` on their left. The openings are given from left to right.
void DressedWall(MeshBuilder& b, Vec2 left, Vec2 right, float height, const WallStyle& style,
                 const std::vector<Opening>& openings = {});

Mesh::Recipe Pilaster(float height, Color color = IVORY);
/// Goes round a doorway, and lines it `reveal` deep into the wall.
Mesh::Recipe DoorCasing(Vec2 size, Color color, float reveal = 0.1F);
/// Frame, glazing bars and sill, round its origin. It is open, for an `Opening`; see also `PaintedView`.
Mesh::Recipe WindowFrame(Vec2 size, Color color = IVORY, int columns = 2);
/// Sky, clouds and hills, for a window with no hole behind it.
Mesh::Recipe PaintedView(Vec2 size);
/// A pair, tied back, hanging `size.y` from a rod at the origin.
Mesh::Recipe Curtains(Vec2 size, Color color);
/// Lies 12 mm above the floor.
Mesh::Recipe Rug(Vec2 size, const Paint& field, Color border, Color piping = BRASS);
Mesh::Recipe RoundRug(float radius, Color field, Color border, Color piping = CREAM);

}
