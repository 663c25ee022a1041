/*
 * Builds the furniture of a guest room out of boxes, lathed posts and flat shapes. Most functions
 * return a recipe that carries its own copy of the style or colour and draws when it is given a
 * builder. The bed comes in separate recipes, a frame and two beddings, which fit together because
 * they share the style's width, HEAD and MATTRESS_TOP. Fronts face toward negative z, and details
 * are set a few millimetres before the surface they lie on so that the two do not flicker.
 */
#include "content/models/Bedroom.h"

#include "content/models/Strokes.h"
#include "content/models/Walls.h"

namespace Orvanstead::Content {
namespace {

// The bed is centred on its origin, so its head is at z 1.1 and its foot at -1.1.
constexpr float HEAD = BedStyle::LENGTH / 2;
// BedFrame hangs the mattress from this height and both beddings place their pillows by it, so it
// has to change for all of them together.
constexpr float MATTRESS_TOP = 0.54F;
constexpr Color LINEN = Color::Hex(0xFFFDF8);

int PillowCount(const BedStyle& style) { return style.grade == 1 ? 1 : 2; }

void Pillow(MeshBuilder& b, Vec3 centre, Vec3 turn, Color color = LINEN, Vec3 size = {0.68F, 0.17F, 0.42F}) {
    b.Turned(turn).Box(centre, size, Paint::Glow(Shaded(color), 0.15F), 0.075F);
}

// Each end is given as its z and its height. The panel's top stays 0.06 below the posts: at the
// head, 1.04 against 1.1.
void BoardEnds(MeshBuilder& b, const BedStyle& style) {
    for (const Vec2& end : {Vec2(HEAD - 0.04F, 1.1F), Vec2(0.04F - HEAD, 0.66F)}) {
        b.Box({0, end.y - 0.24F, end.x}, {style.width, 0.36F, 0.05F}, Shaded(style.wood)).Mirrored([&] {
            b.Box({style.width / 2, end.y / 2, end.x}, {0.09F, end.y, 0.09F}, style.wood.Shaded(0.9F));
        });
    }
}

// Four pads, each a quarter of the width, meet edge to edge. At a height of 1.35 they reach from
// 0.5, just under the mattress top, to 1.26.
void PaddedHead(MeshBuilder& b, const BedStyle& style, float height) {
    b.Plate({0, height / 2, HEAD - 0.03F}, {style.width + 0.14F, height, 0.06F}, 0.16F, style.wood);
    InRow(4, style.width / 4, [&](float x, int) {
        b.Box({x, height - 0.47F, HEAD - 0.08F}, {style.width / 4, 0.76F, 0.1F}, Shaded(style.accent), 0.034F);
    });
}

void Canopy(MeshBuilder& b, const BedStyle& style) {
    constexpr float TOP = 2.4F;
    const float side = style.width / 2 + 0.04F;
    b.Mirrored([&] {
        for (const float z : {0.04F - HEAD, HEAD - 0.08F}) {
            b.Lathe({side, 0, z}, {{0.06F, 0}, {0.07F, 0.6F}, {0.035F, 0.72F}, {0.055F, 0.9F}, {0.03F, TOP}}, BRASS, 6);
        }
    });
    // The three layers overlap by a few millimetres so that no gap shows: the first ends at 2.54
    // and the second starts at 2.535.
    b.Block({0, TOP + 0.06F, 0}, {2 * side + 0.16F, 0.16F, BedStyle::LENGTH + 0.02F}, style.blanket)
        .Block({0, TOP + 0.16F, 0}, {2 * side + 0.24F, 0.05F, BedStyle::LENGTH + 0.1F}, BRASS)
        .Block({0, TOP + 0.2F, 0}, {2 * side, 0.05F, BedStyle::LENGTH - 0.14F}, style.blanket)
        .Place(Curtains({2 * side, 1.85F}, style.blanket), {0, TOP - 0.02F, HEAD - 0.03F});
    // The radius is half the spacing, so the scallops touch: a bed 1.3 wide has them 0.22 apart
    // with a radius of 0.11. Their centres lie on the lower edge of the cloth, which leaves the
    // lower halves hanging.
    InRow(7, (2 * side + 0.16F) / 7, [&](float x, int) {
        FlatRound(b, {x, TOP - 0.02F, -HEAD - 0.014F}, (side + 0.08F) / 7, style.blanket);
    });
}

}

Mesh::Recipe BedFrame(const BedStyle& style) {
    return [=](MeshBuilder& b) {
        // The base always ends at 0.34 and only its underside moves. Grade 1 starts at 0.18 and
        // shows a gap above the floor; the others start at 0.02. The mattress begins at 0.32, sunk
        // slightly into the base.
        const float clearance = style.grade == 1 ? 0.18F : 0.02F;
        b.Box({0, (0.34F + clearance) / 2, 0}, {style.width, 0.34F - clearance, BedStyle::LENGTH - 0.08F},
              Shaded(style.wood))
            .Box({0, MATTRESS_TOP - 0.11F, 0}, {style.width - 0.06F, 0.22F, BedStyle::LENGTH - 0.18F}, LINEN, 0.06F);
        // Grades other than 1 and 2 take the taller headboard, but only 3 gets the canopy.
        style.grade == 1 ? BoardEnds(b, style) : PaddedHead(b, style, style.grade == 2 ? 1.35F : 1.55F);
        if (style.grade == 3) Canopy(b, style);
    };
}

Mesh::Recipe MadeBedding(const BedStyle& style) {
    return [=](MeshBuilder& b) {
        const Vec2 section{style.width + 0.04F, 0.28F};
        // Grows the blanket's outline by `lift` on every side, and its corner radius by as much,
        // so that a band wraps the blanket at an even distance.
        const auto across = [&](float z, float length, float lift, const Paint& paint) {
            b.Extrude({0, 0.45F, z}, RoundedRectangle(section + 2 * lift, 0.07F + lift), length, paint);
        };
        b.Box({0, 0.45F, -0.33F}, {section, 1.42F}, Shaded(style.blanket), 0.07F);
        across(0.34F, 0.3F, 0.014F, Shaded(LINEN));
        across(-0.66F, style.grade == 1 ? 0.2F : 0.44F, 0.012F, Shaded(style.accent));
        // Cushions sit at 0.8 of the pillow's x, nearer the middle, and stand steeper in front of
        // the pillows.
        InRow(PillowCount(style), style.width * 0.46F, [&](float x, int) {
            Pillow(b, {x, MATTRESS_TOP + 0.13F, 0.77F}, {-24, 0, 0});
            if (style.grade > 1) Pillow(b, {x * 0.8F, 0.74F, 0.54F}, {-58, 0, 0}, style.accent, {0.36F, 0.13F, 0.32F});
        });
    };
}

Mesh::Recipe RumpledBedding(const BedStyle& style) {
    return [=](MeshBuilder& b) {
        const float half = style.width / 2;
        const Paint cloth = Shaded(style.blanket);
        // Neighbouring capsules share an end point, which rounds off the bends. A path of fewer
        // than two points draws nothing.
        const auto fold = [&](const std::vector<Vec3>& path, float radius, const Paint& paint) {
            for (size_t i = 0; i + 1 < path.size(); ++i) b.Capsule(path[i], path[i + 1], radius, paint, 8);
        };
        // The ends of these heaps sink into the mattress so that they seem to lie on it: 0.62 less
        // the radius of 0.15 is 0.47, below the top at 0.54.
        fold({{-half * 0.8F, 0.62F, -0.12F}, {-0.05F, 0.7F, -0.3F}, {half * 0.6F, 0.62F, -0.2F}}, 0.15F, cloth);
        fold({{-half * 0.6F, 0.64F, -0.72F}, {half * 0.45F, 0.63F, -0.55F}}, 0.14F, Shaded(style.blanket.Shaded(0.9F)));
        fold({{-half * 0.65F, 0.58F, 0.16F}, {0.1F, 0.62F, -0.02F}, {half * 0.7F, 0.56F, 0.1F}}, 0.09F, Shaded(LINEN));
        b.Turned({4, 24, 5})
            .Box({-0.14F, 0.58F, -0.42F}, {style.width * 0.82F, 0.15F, 0.9F}, cloth, 0.07F)
            .Turned({0, 12, -14})
            .Box({-half - 0.07F, 0.32F, -0.36F}, {0.14F, 0.62F, 0.85F}, cloth, 0.06F)
            .Disc({half * 0.4F, MATTRESS_TOP + 0.004F, 0.36F}, {0.18F, 0.12F}, SAND.Shaded(0.85F), 9);
        Pillow(b, {-half * 0.3F, 0.68F, 0.68F}, {-18, 38, 12});
        // This pillow has fallen: it lies past the foot of the bed, near the floor.
        Pillow(b, {half * 0.3F, 0.2F, -HEAD - 0.18F}, {-52, -10, 0}, style.grade == 1 ? LINEN : style.accent);
    };
}

Mesh::Recipe Nightstand(Color wood) {
    return [=](MeshBuilder& b) {
        constexpr Vec3 SIZE = NIGHTSTAND_SIZE;
        // The face of the body, which is 0.06 shallower than the whole: at a depth of 0.5 it lies
        // at -0.22. The top keeps the full depth and so overhangs it.
        const float front = 0.03F - SIZE.z / 2;
        b.Block(UP * (SIZE.y / 2 - 0.02F), SIZE - Vec3(0.06F, 0.04F, 0.06F), Shaded(wood))
            .Box(UP * (SIZE.y - 0.02F), {SIZE.x, 0.04F, SIZE.z}, wood.Shaded(1.12F));
        for (const float y : {0.17F, 0.4F}) {
            Raised(b, {0, y, front}, {SIZE.x - 0.14F, 0.19F}, 0.018F, wood.Shaded(1.1F));
            FlatRound(b, {0, y, front - 0.025F}, 0.024F, BRASS, 6);
        }
    };
}

Mesh::Recipe Wardrobe(Color wood) {
    return [=](MeshBuilder& b) {
        constexpr Vec3 SIZE = WARDROBE_SIZE;
        const float front = 0.03F - SIZE.z / 2;
        b.Block(UP * (SIZE.y / 2 - 0.04F), SIZE - Vec3(0.06F, 0.08F, 0.06F), Shaded(wood))
            .Box(UP * (SIZE.y - 0.04F), {SIZE.x + 0.04F, 0.09F, SIZE.z + 0.04F}, wood.Shaded(0.9F))
            .Mirrored([&] {
                // Each door spans x from 0.03 to 0.57, so the mirrored pair leaves a gap of 0.06
                // in the middle, with the handles close beside it.
                Raised(b, {0.3F, 1.25F, front}, {0.54F, 1.4F}, 0.025F, wood.Shaded(1.08F));
                Raised(b, {0.3F, 0.3F, front}, {0.54F, 0.36F}, 0.025F, wood.Shaded(1.02F));
                b.Block({0.09F, 1.15F, front - 0.04F}, {0.03F, 0.2F, 0.03F}, BRASS);
                FlatRound(b, {0.3F, 0.3F, front - 0.03F}, 0.028F, BRASS, 6);
            });
    };
}

// The neck runs into both the foot and the casing, and the picture lies 1 mm before the casing's
// front.
void Television(MeshBuilder& b) {
    b.Box({0, 0.015F, 0}, {0.45F, 0.03F, 0.24F}, IRON)
        .Block({0, 0.08F, 0.02F}, {0.1F, 0.14F, 0.03F}, IRON)
        .Box({0, 0.45F, 0}, {1.1F, 0.66F, 0.06F}, IRON)
        .Place(PaintedView({1.02F, 0.58F}), {0, 0.45F, -0.031F});
}

Mesh::Recipe CoatRail(Color wood) {
    return [=](MeshBuilder& b) {
        Raised(b, Vec3(0), {0.8F, 0.13F}, 0.025F, wood);
        InRow(3, 0.26F, [&](float x, int) { b.Rod({x, 0, 0}, {x, 0.04F, -0.11F}, 0.018F, BRASS, 5); });
        // Hangs from the first of the three hooks, at x -0.26. The band is slightly wider and
        // deeper than the piece it crosses, so it shows on all sides.
        b.Box({-0.26F, -0.3F, -0.06F}, {0.24F, 0.64F, 0.06F}, Shaded(CORAL), 0.025F)
            .Block({-0.26F, -0.5F, -0.06F}, {0.245F, 0.05F, 0.066F}, IVORY);
    };
}

void Radiator(MeshBuilder& b) {
    // The ribs stop 0.06 short of the wall, which is at z 0.
    InRow(7, 0.13F, [&](float x, int) { b.Block({x, 0.45F, -0.11F}, {0.085F, 0.6F, 0.1F}, Shaded(IVORY)); });
    for (const float y : {0.24F, 0.66F}) b.Rod({-0.5F, y, -0.11F}, {0.46F, y, -0.11F}, 0.025F, STEEL, 5);
    b.Rod({-0.5F, 0, -0.11F}, {-0.5F, 0.7F, -0.11F}, 0.025F, STEEL, 5);
}

Mesh::Recipe BathroomDoor(Color color) {
    return [=](MeshBuilder& b) {
        b.Place(DoorCasing({0.9F, 2.05F}, color, 0), Vec3(0)).Block({0, 1.025F, -0.02F}, {0.9F, 2.05F, 0.05F}, color);
        Raised(b, {0, 0.55F, -0.045F}, {0.62F, 0.7F}, 0.015F, color.Shaded(0.94F));
        // The brass disc is 0.04 larger than the pane laid over it, and what remains visible is
        // the pane's rim.
        FlatRound(b, {0, 1.55F, -0.05F}, 0.23F, BRASS, 16);
        FlatRound(b, {0, 1.55F, -0.054F}, 0.19F, Paint::Glow(Paint::Fade(IVORY, SKY_BLUE), 0.6F), 16);
        b.Sphere({0.35F, 1.05F, -0.08F}, 0.04F, BRASS, 6);
    };
}

void IceBucket(MeshBuilder& b) {
    b.Cone(Vec3(0), 0.08F, 0.115F, 0.19F, Shaded(STEEL), 10)
        .Push(UP * 0.06F, {0, 0, 14})
        .Lathe(Vec3(0), {{0.045F, 0}, {0.045F, 0.2F}, {0.018F, 0.28F}}, DEEP_LEAF, 8)
        .Cylinder(UP * 0.27F, 0.021F, 0.1F, BRASS, 6)
        .Pop();
}

void Tip(MeshBuilder& b) {
    // The row is used for angles here, fanning the bills out at -24, 0 and 24. Each bill is also
    // raised and moved forward a little, so that no two share a plane. Both pushes need their pop
    // before the next bill.
    InRow(3, 24, [&](float angle, int i) {
        b.Push({0, 0.07F + 0.004F * i, 0.02F - 0.006F * i}, {58, 0, 0}).Push(Vec3(0), {0, 0, angle});
        b.Block(Vec3(0), {0.3F, 0.15F, 0.003F}, Paint::Glow(LEAF.Shaded(0.8F + 0.1F * i), 0.4F));
        FlatRound(b, {0, 0, -0.003F}, 0.045F, Paint::Glow(CREAM, 0.4F));
        b.Pop().Pop();
    });
    b.Cylinder({0.12F, 0, -0.1F}, 0.05F, 0.06F, Paint::Glow(Shaded(MUSTARD), 0.4F), 10)
        .Cylinder({0.02F, 0, -0.13F}, 0.05F, 0.03F, Paint::Glow(Shaded(MUSTARD), 0.4F), 10);
}

}
