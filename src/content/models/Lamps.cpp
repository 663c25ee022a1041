/*
 * Builds lamps from brass lathed profiles and surfaces in the glowing LIT paint. Standing lamps
 * grow up from y = 0, while ceiling lamps hang down from it with negative heights. Table, floor,
 * wall and flat ceiling lamps also add a Lamp point, which has to move along with the shade it
 * belongs to.
 */
#include "content/models/Lamps.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

const Paint LIT = Paint::Glow(Paint::Fade(Color::Hex(0xFFF6DC), Color::Hex(0xFFD98F)));

// The base is the centre of the lower, wider rim, and the upper rim has 0.62 of its radius.
void Shade(MeshBuilder& b, Vec3 base, float radius, float height, int sides = 10) {
    b.Cone(base, radius, radius * 0.62F, height, LIT, sides);
}

// Gives a hanging lamp its rod and ceiling plate. The drop must exceed 0.12 m, where the rod
// starts to widen towards the plate.
void Rose(MeshBuilder& b, float drop) {
    b.Lathe(Vec3(0), {{0.018F, -drop}, {0.018F, -0.12F}, {0.14F, -0.05F}, {0.16F, 0}}, BRASS, 8);
}

}

Mesh::Recipe TableLamp(Color foot) {
    return [=](MeshBuilder& b) {
        b.Lathe(Vec3(0), {{0.06F, 0}, {0.1F, 0.09F}, {0.08F, 0.19F}, {0.02F, 0.26F}, {0.015F, 0.34F}}, Shaded(foot), 10)
            .Lamp({0, 0.45F, 0}, 1.6F);
        // The shade runs from 0.32 to 0.55 m. It overlaps the top of the foot by 0.02 m, and the
        // Lamp at 0.45 m falls inside it.
        Shade(b, {0, 0.32F, 0}, 0.17F, 0.23F, 12);
    };
}

void FloorLamp(MeshBuilder& b) {
    b.Lathe(Vec3(0), {{0.19F, 0}, {0.17F, 0.04F}, {0.025F, 0.09F}, {0.02F, 1.45F}}, BRASS, 8).Lamp({0, 1.6F, 0});
    Shade(b, {0, 1.42F, 0}, 0.28F, 0.38F, 12);
}

void Sconce(MeshBuilder& b) {
    Raised(b, {0, -0.1F, 0}, {0.12F, 0.26F}, 0.025F, BRASS);
    b.Tube({{0, -0.12F, 0}, {0, -0.16F, -0.1F}, {0, -0.1F, -0.16F}, {0, 0, -0.16F}}, 0.016F, BRASS, 4)
        .Lamp({0, 0.1F, -0.3F}, 1.7F);
    Shade(b, {0, 0, -0.16F}, 0.12F, 0.19F, 8);
}

void CeilingLight(MeshBuilder& b) {
    b.Lathe(Vec3(0), {{0.24F, -0.05F}, {0.3F, -0.04F}, {0.3F, 0}}, BRASS, 12)
        .Lathe(Vec3(0), {{0, -0.16F}, {0.15F, -0.13F}, {0.25F, -0.045F}}, LIT, 12)
        .Lamp({0, -0.6F, 0}, 3.2F);
}

void Chandelier(MeshBuilder& b) {
    Rose(b, 0.7F);
    b.Lathe(Vec3(0),
            {{0, -1.22F}, {0.05F, -1.14F}, {0.14F, -1.03F}, {0.04F, -0.92F}, {0.08F, -0.78F}, {0.018F, -0.66F}},
            Shaded(BRASS), 8);
    // One arm is described along +z and repeated six times round the axis. Its heights count from
    // y = -1, so the tip at 0.16 is 0.84 m below the ceiling.
    Around(b, {0, -1, 0}, 6, [&](int) {
        b.Tube({{0, 0, 0.08F}, {0, -0.1F, 0.3F}, {0, -0.08F, 0.5F}, {0, 0.02F, 0.61F}, {0, 0.16F, 0.62F}}, 0.022F,
               BRASS, 4)
            .Lathe({0, -0.26F, 0.4F}, {{0, 0}, {0.03F, 0.05F}, {0, 0.16F}}, Paint::Glow(IVORY), 4);
        Shade(b, {0, 0.15F, 0.62F}, 0.13F, 0.19F, 8);
    });
}

void RattanPendants(MeshBuilder& b) {
    Around(b, Vec3(0), 3, [&](int i) {
        // The three drops are 0.75, 0.97 and 1.19 m. Each cord ends 0.3 m above its basket's rim,
        // inside the 0.37 m high basket, so the joint is hidden.
        const float drop = 0.75F + 0.22F * i;
        b.Push({0, 0, 0.4F})
            .Rod(Vec3(0), {0, 0.3F - drop, 0}, 0.012F, WALNUT, 4)
            .Lathe({0, -drop, 0}, {{0.3F, 0}, {0.31F, 0.12F}, {0.22F, 0.28F}, {0, 0.37F}},
                   Paint::Glow(Paint::Fade(Color::Hex(0xFFD48A), OAK), 0.7F), 12)
            .Lathe({0, -drop, 0}, {{0, -0.05F}, {0.3F, 0}}, LIT, 12)
            .Pop();
    });
}

void TieredChandelier(MeshBuilder& b) {
    Rose(b, 0.55F);
    for (int tier = 0; tier < 3; ++tier) {
        // The radii are 0.66, 0.46 and 0.26 m, with 14, 10 and 6 drops. The drops reach 0.3 m
        // below a tier's top but the next tier starts 0.22 m lower, so the rows overlap without a
        // gap.
        const float radius = 0.66F - 0.2F * tier, top = -0.52F - 0.22F * tier;
        b.Cylinder({0, top - 0.04F, 0}, radius + 0.02F, 0.05F, BRASS, 12);
        Around(b, {0, top, 0}, 14 - 4 * tier, [&](int) {
            b.Lathe({0, -0.3F, radius - 0.04F}, {{0, 0}, {0.07F, 0.09F}, {0.04F, 0.27F}}, LIT, 4);
        });
    }
}

}
