/*
 * Draws the storage room's furnishings, some standing on the floor and some with their back at a
 * wall's surface. The stacked and repeated props vary height, tilt and colour by index, so they
 * look irregular but come out the same on each run. BRIGHTS is shared by the towels, bottles and
 * notes, and its length limits how many of those can be drawn.
 */
#include "content/models/Housekeeping.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

constexpr Color BRIGHTS[] = {TEAL, CORAL, IVORY, MUSTARD, SKY_BLUE};

}

Mesh::Recipe Rack(Color back) {
    return [=](MeshBuilder& b) {
        constexpr Vec3 SIZE = RACK_SIZE;
        b.Mirrored([&] {
             b.Block({SIZE.x / 2 - 0.02F, SIZE.y / 2, 0}, {0.04F, SIZE.y, SIZE.z}, WALNUT);
         }).Block(UP * (SIZE.y + 0.02F), {SIZE.x, 0.04F, SIZE.z + 0.04F}, WALNUT);
        FlatRect(b, {0, SIZE.y / 2, SIZE.z / 2 - 0.02F}, {SIZE.x, SIZE.y}, Paint::Glow(Shaded(back), 0.5F));
        // RACK_BOARDS holds the heights of the boards' upper faces, hence the shift down by half a
        // thickness. Goods placed at those heights stand on the boards.
        for (const float y : RACK_BOARDS)
            b.Block(UP * (y - 0.025F), {SIZE.x - 0.08F, 0.05F, SIZE.z - 0.02F}, Paint::Glow(OAK, 0.4F));
    };
}

void WashingMachine(MeshBuilder& b) {
    // The front face lies at z = -0.33, and the door and controls are set 3 to 5 mm before it so
    // that they stay visible.
    b.Box(UP * 0.45F, {0.7F, 0.9F, 0.66F}, Paint::Glow(IVORY, 0.25F), 0.04F)
        .Turned({90, 0, 0})
        .Torus({0, 0.4F, -0.33F}, 0.21F, 0.03F, STEEL);
    FlatRound(b, {0, 0.4F, -0.335F}, 0.2F, Paint::Fade(TEAL, SKY_BLUE), 16);
    FlatRect(b, {-0.13F, 0.78F, -0.333F}, {0.3F, 0.07F}, NAVY);
    FlatRound(b, {0.2F, 0.78F, -0.333F}, 0.045F, CORAL);
    // The lowest towel spans 0.90 to 0.98 m and so rests on the machine's top. The yaws are -6, 1
    // and 8 degrees.
    for (int i = 0; i < 3; ++i)
        b.Turned({0, 7.0F * i - 6, 0}).Box({0, 0.94F + 0.08F * i, 0}, {0.44F, 0.08F, 0.36F}, BRIGHTS[i], 0.03F);
}

void MopAndBucket(MeshBuilder& b) {
    // The profile climbs the outside, crosses the rim and runs down the inside to 0.24 m. That is
    // just below the water at 0.26 m, which hides where the wall stops.
    b.Lathe(Vec3(0), {{0.16F, 0}, {0.22F, 0.34F}, {0.2F, 0.34F}, {0.18F, 0.24F}}, MUSTARD, 12)
        .Disc(UP * 0.26F, Vec2(0.19F), SKY_BLUE, 12)
        .Rod({0, 0.25F, 0}, {0.1F, 1.5F, 0.24F}, 0.018F, OAK, 6)
        .Cone({0.005F, 0.24F, 0.01F}, 0.12F, 0.03F, 0.2F, IVORY, 7);
}

void Ladder(MeshBuilder& b) {
    // Tilted by 8 degrees, the 2 m rails reach back about 0.28 m at the top, which suits a wall
    // 0.3 m behind. The rungs are drawn before the Pop so that they share the tilt.
    b.Push(Vec3(0), {8, 0, 0}).Mirrored([&] { b.Block({0.22F, 1, 0}, {0.05F, 2, 0.06F}, OAK); });
    for (int rung = 1; rung <= 6; ++rung) b.Block(UP * (0.29F * rung), {0.4F, 0.04F, 0.05F}, OAK.Shaded(1.1F));
    b.Pop();
}

void BottleShelf(MeshBuilder& b) {
    b.Block({0, -0.02F, -0.12F}, {1.3F, 0.04F, 0.24F}, OAK).Mirrored([&] {
        b.Block({0.5F, -0.1F, -0.06F}, {0.04F, 0.12F, 0.12F}, WALNUT);
    });
    InRow(5, 0.24F, [&](float x, int i) {
        // The heights run 0.16, 0.24, 0.20, 0.16 and 0.24 m. Five bottles use up BRIGHTS, so a
        // sixth would read past its end.
        const float height = 0.16F + 0.04F * (i * 2 % 3);
        b.Lathe({x, 0, -0.13F}, {{0.06F, 0}, {0.06F, height}, {0.025F, height + 0.05F}}, BRIGHTS[i], 7)
            .Block({x, height + 0.07F, -0.14F}, {0.045F, 0.05F, 0.07F}, NAVY);
    });
}

void Pinboard(MeshBuilder& b) {
    Frame(b, Vec3(0), {0.9F, 0.6F}, 0.05F, 0.03F, WALNUT);
    FlatRect(b, {0, 0, -0.008F}, {0.9F, 0.6F}, OAK);
    InRow(3, 0.27F, [&](float x, int i) {
        b.Push({x, 0.06F - 0.12F * (i % 2), -0.012F}, {0, 0, 7.0F - 8 * i});
        // The index runs from 2 to 4, the last entry of BRIGHTS, so a fourth note would need
        // another colour.
        FlatRect(b, Vec3(0), {0.2F, 0.27F}, Lerp(BRIGHTS[i + 2], IVORY, 0.4F));
        FlatRound(b, {0, 0.1F, -0.003F}, 0.016F, ALARM, 6);
        for (const float y : {0.03F, -0.02F, -0.07F}) FlatRect(b, {0, y, -0.003F}, {0.13F, 0.01F}, NAVY);
        b.Pop();
    });
}

void Crates(MeshBuilder& b) {
    const auto crate = [](MeshBuilder& box) {
        box.Block(UP * 0.2F, {0.42F, 0.4F, 0.46F}, Pattern::Planks(OAK, 0.1F));
        Frame(box, {0, 0.2F, -0.23F}, {0.32F, 0.3F}, 0.05F, 0.015F, WALNUT);
    };
    // The third crate stands at 0.4 m, the height of a crate, across the gap between the lower
    // two.
    b.Place(crate, {-0.23F, 0, 0}).Place(crate, {0.23F, 0, 0}, -5).Place(crate, {-0.05F, 0.4F, 0}, 10);
}

}
