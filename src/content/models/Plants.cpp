/*
 * Models pots, plants and trees from lathed stems, ellipsoid crowns and leaves made of a few flat
 * quads. Functions that return a recipe capture their arguments by value and add no shape until
 * the recipe runs on a builder; PalmTree draws at once. Potted plants place FlowerPot first and
 * start their stems from POT_HEIGHT. Around turns the builder's frame for each leaf, so Leaf can
 * draw toward +z every time.
 */
#include "content/models/Plants.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

constexpr Color SOIL = Color::Hex(0x4A3326);
constexpr Color YOUNG_LEAF = Color::Hex(0x8CCF6E);
// Just under the soil disc at 0.441 m, so that the lower ends of stems are hidden.
constexpr float POT_HEIGHT = 0.4F;

// The order of the corners decides which way a polygon faces, so the same outline is added
// forwards and backwards to be seen from both sides.
void BothSides(MeshBuilder& b, std::vector<Vec3> corners, Color color) {
    b.Polygon(corners, color);
    b.Polygon({corners.rbegin(), corners.rend()}, color);
}

/// Grows toward +z, starting `rise` degrees above level and sinking by `droop` at each joint.
void Leaf(MeshBuilder& b, float length, float width, float rise, float droop, Color color) {
    // Shares of the half width at the four ends of the three segments: narrow stalk, full width at
    // the second joint, near point at the tip.
    constexpr float WIDTHS[] = {0.06F, 0.8F, 1, 0.04F};
    Vec3 from{0};
    for (int i = 0; i < 3; ++i) {
        // A rise of 48 with a droop of 36 gives segments at 48, 12 and -24 degrees, so the tip
        // hangs.
        const float angle = Radians(rise - droop * i);
        const Vec3 to = from + Vec3(0, std::sin(angle), std::cos(angle)) * (length / 3);
        for (const float side : {-1.0F, 1.0F}) {
            // The -0.3 drops both edges below the midrib: by 0.036 m at the widest point of a 0.24
            // m leaf.
            const Vec3 out = Vec3(side, -0.3F, 0) * (width / 2);
            BothSides(b, {from, to, to + out * WIDTHS[i + 1], from + out * WIDTHS[i]},
                      color.Shaded(0.86F + 0.07F * i + 0.06F * side));
        }
        from = to;
    }
}

void Foliage(MeshBuilder& b, Vec3 centre, Vec3 radii, Color color, int sides = 8) {
    b.Ellipsoid(centre, radii, Paint::Glow(Paint::Fade(color * Color{0.7F, 0.72F, 0.78F}, color.Shaded(1.12F)), 0.35F),
                sides);
}

void Blossom(MeshBuilder& b, Vec3 centre, float radius, Color color) {
    b.Lathe(centre, {{0, -radius * 0.7F}, {radius, 0}, {0, radius * 0.7F}}, Paint::Glow(color, 0.4F), 5);
}

}

Mesh::Recipe FlowerPot(Color color) {
    return [=](MeshBuilder& b) {
        // The profile turns in over the rim and down to 0.2 m at a height of 0.44 m. At the soil's
        // height of 0.441 m that slope is 0.205 m from the axis, which is the disc's radius, so no
        // gap shows.
        b.Lathe(Vec3(0), {{0.15F, 0}, {0.23F, 0.36F}, {0.255F, 0.38F}, {0.25F, 0.45F}, {0.2F, 0.44F}}, Shaded(color),
                10)
            .Disc({0, 0.441F, 0}, Vec2(0.205F), SOIL, 10);
    };
}

Mesh::Recipe PottedPalm(Color pot) {
    return [=](MeshBuilder& b) {
        b.Place(FlowerPot(pot), Vec3(0)).Lathe({0, POT_HEIGHT, 0}, {{0.055F, 0}, {0.035F, 0.75F}}, Shaded(OAK), 5);
        Around(b, {0, 1.05F, 0}, 9, [&](int i) {
            // The cycle of three gives rises of 48, 65 and 82 degrees, and the steeper fronds are
            // longer and droop less.
            Leaf(b, 0.8F + 0.08F * (i % 3), 0.24F, 48.0F + 17 * (i % 3), 36.0F - 4 * (i % 3),
                 i % 2 == 0 ? LEAF : DEEP_LEAF.Shaded(1.2F));
        });
    };
}

Mesh::Recipe LeafyPlant(Color pot) {
    return [=](MeshBuilder& b) {
        b.Place(FlowerPot(pot), Vec3(0));
        Around(b, {0, POT_HEIGHT, 0}, 8, [&](int i) {
            const bool isInner = i % 2 == 0;
            Leaf(b, isInner ? 0.8F : 0.62F, 0.24F, isInner ? 84 : 66, isInner ? 16 : 27,
                 isInner ? YOUNG_LEAF : LEAF.Shaded(0.85F));
        });
    };
}

Mesh::Recipe Topiary(Color pot) {
    return [=](MeshBuilder& b) {
        // The stem ends at 1 m, inside the ball, whose underside is at 0.9 m.
        b.Place(FlowerPot(pot), Vec3(0), 0, 1.2F).Lathe({0, POT_HEIGHT, 0}, {{0.035F, 0}, {0.03F, 0.6F}}, WALNUT, 5);
        Foliage(b, {0, 1.3F, 0}, Vec3(0.4F), LEAF, 12);
    };
}

Mesh::Recipe FlowerVase(Color vase, Color blossom) {
    return [=](MeshBuilder& b) {
        b.Lathe(Vec3(0), {{0.05F, 0}, {0.09F, 0.07F}, {0.08F, 0.15F}, {0.04F, 0.21F}, {0.055F, 0.25F}}, Shaded(vase), 8)
            .Sphere({0, 0.46F, 0}, 0.055F, blossom, 6);
        Around(b, {0, 0.22F, 0}, 5, [&](int i) {
            const Vec3 head{0, 0.14F + 0.04F * (i % 2), 0.09F};
            b.Sphere(head, 0.05F, i % 2 == 0 ? blossom : IVORY, 6)
                .Polygon({Vec3(0), head + Vec3(-0.05F, -0.07F, 0.05F), head + Vec3(0, -0.04F, 0.12F),
                          head + Vec3(0.05F, -0.07F, 0.05F)},
                         LEAF);
        });
        // Closes to a point at 0.44 m, inside the middle blossom, which reaches down to 0.405 m.
        b.Lathe({0, 0.22F, 0}, {{0.03F, 0}, {0.09F, 0.12F}, {0, 0.22F}}, DEEP_LEAF, 5);
    };
}

Mesh::Recipe Planter(float length, Color trough, Color blossom) {
    return [=](MeshBuilder& b) {
        b.Block({0, 0.2F, 0}, {length - 0.06F, 0.4F, 0.48F}, Shaded(trough))
            .Block({0, 0.43F, 0}, {length, 0.06F, 0.56F}, trough.Shaded(1.08F));
        // At least one bush, which also keeps the divisor below above zero. A length of 1.8 m
        // gives 3 bushes 0.517 m apart, and as each is 0.74 m wide they overlap into one mass.
        const int count = std::max(1, static_cast<int>(length / 0.55F));
        InRow(count, (length - 0.25F) / count, [&](float x, int i) {
            const float height = 0.27F + 0.06F * (i % 2);
            Foliage(b, {x, 0.53F, 0}, {0.37F, height, 0.25F}, i % 2 == 0 ? LEAF : LEAF.Shaded(0.88F));
            Around(b, {x, 0.53F, 0}, 5, [&](int petal) {
                // Adding the bush's index swaps the pattern between neighbours: petals 0, 2 and 4
                // are high on even bushes, 1 and 3 on odd ones.
                const bool isHigh = (petal + i) % 2 == 0;
                Blossom(b, {0.05F, height * (isHigh ? 0.9F : 0.55F), isHigh ? 0.13F : 0.25F}, 0.06F,
                        isHigh ? blossom : IVORY);
            });
        });
    };
}

Mesh::Recipe Tree(Color crown) {
    return [=](MeshBuilder& b) {
        b.Lathe(Vec3(0), {{0.26F, 0}, {0.16F, 0.5F}, {0.13F, 2.8F}}, Shaded(WALNUT), 6);
        // The crown's underside is at 2.75 m, so it swallows the trunk's end at 2.8 m.
        Foliage(b, {0, 4, 0}, {1.35F, 1.25F, 1.35F}, crown, 10);
        Around(b, Vec3(0), 3, [&](int i) {
            Foliage(b, {0, 3.1F + 0.15F * i, 0.9F}, {1, 0.8F, 1}, crown.Shaded(0.92F));
        });
    };
}

void PalmTree(MeshBuilder& b) {
    constexpr Vec3 TOP{0.7F, 5, 0};
    b.Tube({Vec3(0), {0.08F, 1.7F, 0}, {0.3F, 3.4F, 0}, TOP}, 0.16F, Shaded(OAK), 6).Sphere(TOP, 0.3F, WALNUT, 6);
    Around(b, TOP, 9, [&](int i) {
        Leaf(b, 2.6F, 0.85F, 22.0F + 20 * (i % 3), 34, i % 2 == 0 ? LEAF : YOUNG_LEAF.Shaded(0.85F));
    });
}

}
