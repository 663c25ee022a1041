/*
 * Builds cans, paper rolls and their containers, with dimensions shared through constants so that
 * contents fit their boxes. A flavour number selects colour and emblem from FLAVOURS; FlavourBadge
 * puts the two on a disc that cans, boxes and cartons reuse. The lookups by `at` throw
 * std::out_of_range for a bad number when the recipe runs, not when it is made. PlaceInBox and
 * PlaceInBasket give positions relative to the container's origin.
 */
#include "content/models/Supplies.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

constexpr Color CARDBOARD = Color::Hex(0xDDB07A);

/// Within a circle of radius 1.
void Emblem(MeshBuilder& b, int flavour) {
    // The outlines below are convex and clockwise, as Flat needs, and stay within 0.85 to leave a
    // margin.
    const Color color = FLAVOURS.at(flavour).color;
    if (flavour == 0) {
        FlatStar(b, Vec3(0), 0.85F, color);
    } else if (flavour == 1) {
        Flat(b, Vec3(0),
             {{-0.85F, 0},
              {-0.5F, 0.42F},
              {0, 0.56F},
              {0.5F, 0.42F},
              {0.85F, 0},
              {0.5F, -0.42F},
              {0, -0.56F},
              {-0.5F, -0.42F}},
             color.Shaded(0.92F));
    } else {
        Flat(b, Vec3(0),
             {{0, 0.85F},
              {0.52F, -0.08F},
              {0.5F, -0.46F},
              {0.2F, -0.72F},
              {-0.2F, -0.72F},
              {-0.5F, -0.46F},
              {-0.52F, -0.08F}},
             color);
    }
}

}

Mesh::Recipe FlavourBadge(int flavour, float radius) {
    return [=](MeshBuilder& b) {
        // Small badges get fewer sides: 8 on a can at 0.026 m, 16 on a box at 0.042 m.
        FlatRound(b, Vec3(0), radius, Paint::Glow(IVORY, 0.5F), radius < 0.03F ? 8 : 16);
        // Scales the emblem's unit circle to 92 % of the disc, which leaves a pale rim, and lifts
        // it 2 mm off the disc. The scale in z stays 1.
        b.Push({0, 0, -0.002F}, Vec3(0), {Vec2(radius * 0.92F), 1});
        Emblem(b, flavour);
        b.Pop();
    };
}

Mesh::Recipe DrinkCan(int flavour) {
    return [=](MeshBuilder& b) {
        constexpr int SIDES = 8;
        // The coloured wall ends here, at 0.124 m. The steel then narrows to 0.78 of the radius,
        // which is also the lid's radius, so the can closes without a gap.
        constexpr float SHOULDER = CAN_HEIGHT - 0.016F;
        b.Lathe(Vec3(0), {{CAN_RADIUS, 0}, {CAN_RADIUS, SHOULDER}},
                Paint::Glow(Shaded(FLAVOURS.at(flavour).color), 0.3F), SIDES)
            .Lathe(Vec3(0), {{CAN_RADIUS, SHOULDER}, {CAN_RADIUS * 0.78F, CAN_HEIGHT}}, STEEL, SIDES)
            .Disc(UP * CAN_HEIGHT, Vec2(CAN_RADIUS * 0.78F), STEEL.Shaded(1.15F), SIDES)
            .Disc({0, CAN_HEIGHT + 0.001F, -0.01F}, {0.008F, 0.014F}, IRON, 4)
            .Place(FlavourBadge(flavour, 0.026F), {0, SHOULDER * 0.55F, -CAN_RADIUS - 0.001F});
    };
}

Mesh::Recipe CanBox(int flavour) {
    return [=](MeshBuilder& b) {
        constexpr Vec3 SIZE = CAN_BOX_SIZE;
        const Color color = FLAVOURS.at(flavour).color;
        b.Block(UP * 0.005F, {SIZE.x - 0.01F, 0.01F, SIZE.z - 0.01F}, CARDBOARD.Shaded(0.8F));
        // Each pass adds one long wall and one short wall, and the half turn supplies the opposite
        // pair. The short walls are 0.016 m less deep, twice the wall's thickness, so the corners
        // do not overlap.
        for (const float yaw : {0.0F, 180.0F}) {
            b.Push(UP * (SIZE.y / 2), {0, yaw, 0})
                .Block({0, 0, 0.004F - SIZE.z / 2}, {SIZE.x, SIZE.y, 0.008F}, CARDBOARD)
                .Block({0.004F - SIZE.x / 2, 0, 0}, {0.008F, SIZE.y, SIZE.z - 0.016F}, CARDBOARD);
            FlatRect(b, {0, 0, -SIZE.z / 2 - 0.002F}, {SIZE.x, SIZE.y * 0.62F}, color);
            // The badge lies 2 mm in front of the colour band. Pop ends the Push of this pass, so
            // the next turn starts from the box's own frame.
            b.Place(FlavourBadge(flavour, 0.042F), {0, 0, -SIZE.z / 2 - 0.004F}).Pop();
        }
    };
}

// Cans 0 to 2 fill the row at +z from left to right, 3 to 5 the row at -z; can 4 is at x = 0, z =
// -0.047. Cans are 0.084 m across, so the pitch of 0.092 m leaves 8 mm between them.
Vec3 PlaceInBox(int can) { return {0.092F * (can % 3 - 1), 0.03F, can < 3 ? 0.047F : -0.047F}; }

Mesh::Recipe FullCanBox(int flavour) {
    return [=](MeshBuilder& b) {
        b.Place(CanBox(flavour), Vec3(0));
        for (int can = 0; can < 6; ++can) b.Place(DrinkCan(flavour), PlaceInBox(can));
    };
}

Mesh::Recipe CanCarton(int flavour) {
    return [=](MeshBuilder& b) {
        constexpr Vec3 SIZE{0.46F, 0.32F, 0.36F};
        // Band and tape are blocks slightly larger than the carton, so they show 3 mm proud of it.
        // The badge is taller than the band and sits 4 mm in front of it.
        b.Block(UP * (SIZE.y / 2), SIZE, CARDBOARD)
            .Block(UP * (SIZE.y * 0.45F), {SIZE.x + 0.006F, 0.13F, SIZE.z + 0.006F}, FLAVOURS.at(flavour).color)
            .Block(UP * (SIZE.y - 0.025F), {0.07F, 0.056F, SIZE.z + 0.006F}, CREAM)
            .Place(FlavourBadge(flavour, 0.1F), {0, SIZE.y * 0.45F, -SIZE.z / 2 - 0.007F});
    };
}

void PaperRoll(MeshBuilder& b) {
    constexpr int SIDES = 10;
    // Starting and ending the profile on the axis closes both ends. The dark disc on top stands
    // for the core.
    b.Lathe(Vec3(0), {{0, 0}, {ROLL_RADIUS, 0}, {ROLL_RADIUS, ROLL_HEIGHT}, {0, ROLL_HEIGHT}},
            Paint::Glow(Paint::Fade(Color::Hex(0xDDE6EE), Color::White()), 0.3F), SIDES)
        .Disc(UP * (ROLL_HEIGHT + 0.002F), Vec2(0.022F), WALNUT, 8);
}

void PaperBasket(MeshBuilder& b) {
    // The basket is a solid box. A darker sheet 1 mm above it, 0.015 m in from each edge, makes it
    // look hollow.
    b.Box(UP * (BASKET_SIZE.y / 2), BASKET_SIZE, TEAL)
        .Floor(UP * (BASKET_SIZE.y + 0.001F), Vec2(BASKET_SIZE.x, BASKET_SIZE.z) - 0.03F, TEAL.Shaded(0.6F));
}

// Even rolls are at -x, and 0 and 1 are at +z. Rolls are 0.12 m across, so there are 6 mm between
// them in x and 2 mm in z.
Vec3 PlaceInBasket(int roll) { return {roll % 2 == 0 ? -0.063F : 0.063F, 0.02F, roll < 2 ? 0.061F : -0.061F}; }

}
