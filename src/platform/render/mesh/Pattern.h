#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace Platform {

/// Rows of cells laid over a surface. It is computed for each pixel, so it takes no triangles,
/// stays sharp up close and fades to its mean colour far away. Cells are counted from the mesh's
/// origin: along x and z on a floor, along the wall and up on a wall.
struct Pattern {
    Color first{1, 1, 1, 1};
    Color second{1, 1, 1, 1};
    /// The colour of the joints and dots.
    Color ink{0, 0, 0, 1};
    /// In metres. An infinite height makes stripes.
    Vec2 cell{0.5F};
    /// The widths of the joints between columns and between rows.
    Vec2 joint{0};
    /// The radius of a dot in the middle of each cell.
    float dot = 0;
    /// How far each row is shifted against the one before, in cells.
    float stagger = 0;
    /// Cells take the two colours in turn, instead of a random blend of them.
    bool alternate = false;
    float degrees = 0;

    static Pattern Tiles(Color color, Color grout, float size = 0.4F);
    static Pattern Checker(Color first, Color second, float size = 0.6F);
    static Pattern Planks(Color wood, float width = 0.22F, float length = 1.8F);
    static Pattern Bricks(Color brick, Color mortar, Vec2 size = {0.36F, 0.14F});
    /// Upright on a wall.
    static Pattern Stripes(Color first, Color second, float width = 0.16F);
    static Pattern Dots(Color ground, Color ink, float spacing = 0.24F);
    /// A diamond lattice with a dot in each diamond: carpets and wallpaper.
    static Pattern Lattice(Color ground, Color ink, float size = 0.4F);

    Pattern Turned(float angle) const;
    bool operator==(const Pattern&) const = default;
};

}
