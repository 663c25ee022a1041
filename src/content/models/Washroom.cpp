/*
 * Puts together the restroom's fittings from simple solids, with the wall behind them at +z and
 * their fronts towards -z. Some pieces are made to fit over others and share constants for it:
 * ToiletGrime follows the seat height of Toilet, and HungRoll the reach of RollHolder. Washstand
 * places Basin and Mirror in pairs, so those two are drawn round origins of their own.
 */
#include "content/models/Washroom.h"

#include "content/models/Furniture.h"
#include "content/models/Plants.h"
#include "content/models/Strokes.h"
#include "content/models/Supplies.h"

namespace Orvanstead::Content {
namespace {

constexpr Color WATER = Color::Hex(0x9EDDF0);
constexpr float SEAT_HEIGHT = 0.45F;
/// The bowl is longer than it is wide.
constexpr Vec3 OVAL{1, 1, 1.2F};
constexpr float ROLL_REACH = 0.12F;
const Paint PORCELAIN = Paint::Glow(Color::Hex(0xFBFDFF), 0.3F);

void Basin(MeshBuilder& b) {
    // The profile climbs the outside, crosses the rim and comes down inside to a hole of radius
    // 0.15. The water, at 0.16, closes it, and its edge is hidden between the inner and outer
    // walls.
    b.Lathe(Vec3(0), {{0.13F, 0}, {0.23F, 0.12F}, {0.205F, 0.12F}, {0.15F, 0.05F}}, PORCELAIN, 12)
        .Disc(UP * 0.055F, Vec2(0.16F), WATER, 12)
        .Tube({{0, 0, 0.25F}, {0, 0.24F, 0.25F}, {0, 0.29F, 0.18F}, {0, 0.24F, 0.1F}}, 0.018F, BRASS, 5);
}

void Mirror(MeshBuilder& b) {
    // The glass is smaller by 4 cm all round and its front lies 5 mm before the brass, which
    // leaves a rim. The gleams are 3 mm further forward.
    b.Plate({0, 0, -0.015F}, {0.72F, 0.98F, 0.03F}, 0.3F, BRASS)
        .Plate({0, 0, -0.02F}, {0.64F, 0.9F, 0.03F}, 0.27F,
               Paint::Glow(Paint::Fade(Color::Hex(0xA9D6E0), Color::Hex(0xE6F6F8)), 0.8F));
    const Paint gleam = Paint::Glow(Color::White());
    Flat(b, {-0.06F, 0.12F, -0.038F}, {{-0.16F, -0.12F}, {-0.16F, -0.02F}, {0.12F, 0.24F}, {0.12F, 0.14F}}, gleam);
    Flat(b, {-0.02F, 0, -0.038F}, {{-0.1F, -0.06F}, {-0.1F, -0.02F}, {0.12F, 0.18F}, {0.12F, 0.14F}}, gleam);
}

}

void Toilet(MeshBuilder& b) {
    // Only the bowl, seat and water are stretched by OVAL. The Pop comes before the foot and
    // cistern, whose sizes are in plain metres.
    b.Push(Vec3(0), Vec3(0), OVAL)
        .Lathe(Vec3(0), {{0.16F, 0}, {0.13F, 0.16F}, {0.21F, 0.3F}, {0.225F, SEAT_HEIGHT - 0.04F}}, PORCELAIN, 12)
        .Lathe(UP * SEAT_HEIGHT, {{0.24F, -0.04F}, {0.23F, 0}, {0.15F, 0}, {0.13F, -0.07F}}, OAK, 12)
        .Disc(UP * (SEAT_HEIGHT - 0.06F), Vec2(0.15F), Paint::Glow(WATER, 0.6F), 12)
        .Pop()
        .Block({0, 0.22F, 0.32F}, {0.26F, 0.44F, 0.34F}, PORCELAIN)
        .Box({0, 0.68F, 0.39F}, {0.5F, 0.48F, 0.2F}, PORCELAIN, 0.03F)
        .Box({0, 0.93F, 0.385F}, {0.54F, 0.05F, 0.23F}, PORCELAIN)
        .Plate({0, 0.68F, 0.275F}, {0.4F, 0.44F, 0.025F}, 0.17F, OAK)
        .Cylinder({0, 0.95F, 0.385F}, 0.04F, 0.02F, BRASS, 6);
}

void ToiletGrime(MeshBuilder& b) {
    constexpr Color MURK = Color::Hex(0x9A9440);
    // Lies 3 cm above the clean water and so hides it. OVAL is not in force here, so its stretch
    // is worked into the radii: 0.15 * 1.2 is 0.18.
    b.Disc(UP * (SEAT_HEIGHT - 0.03F), Vec2(0.15F, 0.18F), MURK, 10)
        .Disc({0.17F, SEAT_HEIGHT + 0.003F, -0.1F}, {0.035F, 0.07F}, MURK.Shaded(0.8F), 7)
        .Disc({0.2F, 0.016F, -0.42F}, {0.3F, 0.2F}, MURK.Shaded(1.25F), 10)
        .Disc({-0.16F, 0.016F, -0.62F}, {0.12F, 0.09F}, MURK.Shaded(1.25F), 8)
        .Sphere({-0.4F, 0.05F, -0.25F}, 0.06F, IVORY, 5)
        .Sphere({0.42F, 0.04F, -0.7F}, 0.05F, IVORY, 5)
        .Rod({-0.3F, 0.03F, -0.5F}, {-0.4F, 0.03F, -0.6F}, 0.028F, OAK, 6);
    FlatRound(b, {0.06F, 0.72F, 0.258F}, 0.07F, MURK.Shaded(0.8F), 7);
}

void RollHolder(MeshBuilder& b) {
    b.Mirrored([&] {
         // The arm runs from 2 cm inside the wall to 2 cm past the rod.
         b.Block({0.11F, 0, -ROLL_REACH / 2}, {0.02F, 0.04F, ROLL_REACH + 0.04F}, BRASS);
     }).Rod({-0.1F, 0, -ROLL_REACH}, {0.1F, 0, -ROLL_REACH}, 0.028F, OAK, 6);
}

void HungRoll(MeshBuilder& b) {
    constexpr float SCALE = 1.5F;
    // The turn sends the roll's +y to -x, so starting half a roll's height to the right centres it
    // on the holder. The loose sheet is drawn after the Pop and has to apply SCALE itself.
    b.Push({ROLL_HEIGHT * SCALE / 2, 0, -ROLL_REACH}, {0, 0, 90}, Vec3(SCALE))
        .Place(PaperRoll, Vec3(0))
        .Pop()
        .Block({0, -0.11F, -ROLL_REACH - ROLL_RADIUS * SCALE}, {ROLL_HEIGHT * SCALE, 0.22F, 0.004F}, PORCELAIN);
}

Mesh::Recipe CubicleDoor(float width) {
    return [=](MeshBuilder& b) {
        const float middle = width / 2;
        // Leaves 1 cm free at either side, and clears the floor by 22 cm.
        b.Box({middle, 1.1F, 0}, {width - 0.02F, 1.76F, 0.05F}, Shaded(CORAL));
        Raised(b, {middle, 0.62F, -0.025F}, {width - 0.3F, 0.54F}, 0.015F, CORAL.Shaded(0.98F));
        for (const float y : {1.72F, 1.79F, 1.86F})
            FlatRect(b, {middle, y, -0.028F}, {width - 0.3F, 0.025F}, CORAL.Shaded(0.75F));
        b.Sphere({width - 0.1F, 1.02F, -0.06F}, 0.04F, BRASS, 6);
        for (const float y : {0.5F, 1.7F}) b.Block({0.03F, y, -0.01F}, {0.07F, 0.12F, 0.05F}, BRASS);
    };
}

void Washstand(MeshBuilder& b) {
    constexpr Vec3 SIZE{2.4F, 0.8F, 0.6F};
    b.Place(Cabinet(SIZE, OAK), {0, 0, -SIZE.z / 2 - 0.03F})
        .Mirrored([&] {
            b.Place(Basin, {0.6F, SIZE.y, -0.38F});
        })
        .Place(FlowerVase(TEAL, MUSTARD), {0, SIZE.y, -0.25F}, 0, 0.8F);
    // These x values must match those of the basins. The mirrors are placed rather than reflected,
    // so their slanting gleams lean the same way.
    for (const float x : {-0.6F, 0.6F}) {
        b.Place(Mirror, {x, 1.78F, 0})
            .Cylinder({x * 1.68F, SIZE.y, -0.2F}, 0.04F, 0.13F, CORAL, 6)
            .Block({x * 1.68F, SIZE.y + 0.15F, -0.215F}, {0.025F, 0.04F, 0.06F}, BRASS);
    }
}

void TowelRail(MeshBuilder& b) {
    b.Rod({-0.5F, 0, -0.08F}, {0.5F, 0, -0.08F}, 0.016F, BRASS, 5);
    InRow(2, 0.44F, [&](float x, int towel) {
        b.Box({x, -0.24F, -0.07F}, {0.36F, 0.54F, 0.07F}, towel == 0 ? CORAL : MUSTARD);
        FlatRect(b, {x, -0.4F, -0.108F}, {0.33F, 0.04F}, IVORY);
    });
}

void HandDryer(MeshBuilder& b) {
    // The back is sunk 2 cm into the wall, which leaves no gap.
    b.Box({0, 0, -0.08F}, {0.34F, 0.36F, 0.2F}, PORCELAIN, 0.05F)
        .Block({0, -0.19F, -0.1F}, {0.16F, 0.05F, 0.08F}, STEEL);
    FlatRound(b, {0, 0.02F, -0.183F}, 0.045F, TEAL);
}

}
