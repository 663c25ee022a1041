/*
 * Builds door leaves, a barrier for a closed doorway and two flat markings by drawing simple
 * shapes into a MeshBuilder. Functions with options return a lambda that copies them, so a recipe
 * can run after the call that made it has ended. Details are drawn facing -z and then placed or
 * turned, with thin layers stepped a few millimetres forward so that they do not share a plane.
 */
#include "content/models/Doors.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

constexpr float LEAF_THICKNESS = 0.06F;

// Works in a frame where x = 0 is the middle of the leaf and -z its front. The panel heights are
// fixed, and the upper one ends at 2.12 m, so the leaf has to be taller than that.
void DoorFace(MeshBuilder& b, Vec2 size, Color color, int grade) {
    constexpr float FACE = -LEAF_THICKNESS / 2;
    const int columns = grade == 2 ? 2 : 1;
    const float pitch = (size.x - 0.26F) / columns;
    InRow(columns, pitch, [&](float x, int) {
        // Here x is the height of a panel's middle and y the panel's own height: 0.56 and 0.62
        // span 0.25 to 0.87 m.
        for (const Vec2& panel : {Vec2(0.56F, 0.62F), Vec2(1.62F, 1)}) {
            const Vec3 centre{x, panel.x, FACE};
            const Vec2 extent{pitch - 0.12F, panel.y};
            Raised(b, centre, extent, 0.014F, color.Shaded(1.12F));
            if (grade == 3) Frame(b, centre, extent, 0.035F, 0.02F, BRASS);
        }
    });
    if (grade > 1) FlatRect(b, {0, 0.09F, FACE - 0.003F}, {size.x - 0.06F, 0.14F}, BRASS);
}

void Padlock(MeshBuilder& b) {
    b.Box(Vec3(0), {0.3F, 0.24F, 0.08F}, Shaded(BRASS), 0.03F)
        .Tube({{-0.09F, 0.1F, 0}, {-0.085F, 0.22F, 0}, {0, 0.28F, 0}, {0.085F, 0.22F, 0}, {0.09F, 0.1F, 0}}, 0.024F,
              STEEL, 5);
    FlatRound(b, {0, 0.02F, -0.043F}, 0.032F, IRON, 8);
    FlatRect(b, {0, -0.03F, -0.043F}, {0.026F, 0.08F}, IRON);
}

}

Mesh::Recipe DoorLeaf(Vec2 size, Color color, int grade) {
    return [=](MeshBuilder& b) {
        b.Block({size / 2.0F, 0}, {size, LEAF_THICKNESS}, Shaded(color));
        for (const float side : {-1.0F, 1.0F}) {
            // The same face is drawn twice, the second time turned by 180 degrees, so both sides
            // match. The handles use the leaf's own coordinates instead, which keeps them at the
            // edge away from the hinge on both sides.
            b.Place([&](MeshBuilder& face) { DoorFace(face, size, color, grade); }, RIGHT * (size.x / 2),
                    side < 0 ? Facing::SOUTH : Facing::NORTH)
                .Block({size.x - 0.1F, 1.02F, side * 0.035F}, {0.08F, 0.24F, 0.012F}, BRASS)
                .Block({size.x - 0.16F, 1.06F, side * 0.06F}, {0.18F, 0.035F, 0.045F}, BRASS.Shaded(1.1F));
        }
    };
}

Mesh::Recipe Boarding(Vec2 size) {
    return [=](MeshBuilder& b) {
        for (const float side : {-1.0F, 1.0F}) {
            // The boards are 0.03 m thick and their centres 0.032 m apart, so they cross without
            // cutting into each other.
            b.Push({0, 0.72F, -0.2F + 0.016F * side}, {0, 0, 24 * side})
                .Box(Vec3(0), {size.x + 0.5F, 0.2F, 0.03F}, SAND.Shaded(0.95F + 0.05F * side), 0.008F);
            for (const float end : {-1.0F, 1.0F})
                FlatRound(b, {end * (size.x / 2 + 0.15F), 0, -0.018F}, 0.02F, IRON, 6);
            b.Pop();
        }
        b.Place(Padlock, {0, 0.66F, -0.27F});
    };
}

void HandPrints(MeshBuilder& b) {
    constexpr Color MUD = Color::Hex(0x4A3020);
    for (const Vec3& hand : {Vec3(0.18F, 0.05F, -18), Vec3(-0.2F, -0.1F, 22)}) {
        b.Push({hand.x, hand.y, 0}, {0, 0, hand.z});
        FlatRound(b, Vec3(0), 0.07F, MUD, 8);
        // The row's position serves as an angle here, which fans five fingers out 27 degrees
        // apart.
        InRow(5, 27, [&](float angle, int) {
            b.Push(Vec3(0), {0, 0, angle});
            FlatRect(b, UP * 0.125F, {0.028F, 0.09F}, MUD);
            b.Pop();
        });
        b.Pop();
    }
}

Mesh::Recipe FloorZone(Vec2 size, Color color) {
    return [=](MeshBuilder& b) {
        constexpr float LINE = 0.05F, DASH = 0.16F, PITCH = 0.26F;
        const Paint ink = Paint::Glow(IVORY);
        // The quarter turn lays shapes that face -z flat on the floor, facing up. Within it, the
        // next push along -z therefore raises the dashes 4 mm above the fill.
        b.Push(UP * 0.02F, {90, 0, 0});
        FlatRect(b, Vec3(0), size, Paint::Glow(color, 0.7F));
        b.Push(FORWARD * -0.004F);
        const Vec2 edge = size / 2.0F - 0.07F;
        for (const float side : {-1.0F, 1.0F}) {
            // The cast rounds down, so the dashes stay inside the zone: a 2 m side gets 7, which
            // span 1.72 m.
            InRow(static_cast<int>(size.x / PITCH), PITCH, [&](float x, int) {
                FlatRect(b, {x, side * edge.y, 0}, {DASH, LINE}, ink);
            });
            InRow(static_cast<int>(size.y / PITCH), PITCH, [&](float y, int) {
                FlatRect(b, {side * edge.x, y, 0}, {LINE, DASH}, ink);
            });
        }
        FlatRect(b, Vec3(0), {0.36F, 0.1F}, ink);
        FlatRect(b, Vec3(0), {0.1F, 0.36F}, ink);
        b.Pop().Pop();
    };
}

}
