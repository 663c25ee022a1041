/*
 * Fills in the cell sizes, colours and joints of ready-made patterns. Fields that a pattern leaves
 * out keep their defaults, so without `alternate` its cells blend the two colours at random.
 */
#include "platform/render/mesh/Pattern.h"

namespace Platform {

Pattern Pattern::Tiles(Color color, Color grout, float size) {
    return {.first = color, .second = color.Shaded(0.95F), .ink = grout, .cell = Vec2(size), .joint = Vec2(0.014F)};
}

Pattern Pattern::Checker(Color first, Color second, float size) {
    return {.first = first, .second = second, .cell = Vec2(size), .alternate = true};
}

Pattern Pattern::Planks(Color wood, float width, float length) {
    return {.first = wood.Shaded(1.07F),
            .second = wood.Shaded(0.9F),
            .ink = wood.Shaded(0.68F),
            .cell = {length, width},
            .joint = Vec2(0.009F),
            .stagger = 0.38F};
}

Pattern Pattern::Bricks(Color brick, Color mortar, Vec2 size) {
    return {.first = brick.Shaded(1.05F),
            .second = brick.Shaded(0.88F),
            .ink = mortar,
            .cell = size,
            .joint = Vec2(0.016F),
            .stagger = 0.5F};
}

// The endless height leaves a single row, so the colours take turns only from column to column.
Pattern Pattern::Stripes(Color first, Color second, float width) {
    return {.first = first, .second = second, .cell = {width, INFINITY}, .alternate = true};
}

// Both cell colours are the ground, so the blend cannot show and only the dots stand out.
Pattern Pattern::Dots(Color ground, Color ink, float spacing) {
    return {
        .first = ground, .second = ground, .ink = ink, .cell = Vec2(spacing), .dot = spacing * 0.13F, .stagger = 0.5F};
}

// Joints and dots grow with the cell: at size 0.4 they are 0.016 wide and 0.036 in radius.
Pattern Pattern::Lattice(Color ground, Color ink, float size) {
    return {.first = ground,
            .second = ground.Shaded(0.95F),
            .ink = ink,
            .cell = Vec2(size),
            .joint = Vec2(size * 0.04F),
            .dot = size * 0.09F,
            .alternate = true,
            .degrees = 45};
}

// Adds to the angle already there, so a lattice turned by 45 ends at 90.
Pattern Pattern::Turned(float angle) const {
    Pattern turned = *this;
    turned.degrees += angle;
    return turned;
}

}
