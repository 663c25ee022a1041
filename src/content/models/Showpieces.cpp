/*
 * Assembles large lobby pieces from boxes, lathes and flat strokes, and dresses them with recipes
 * from the other model files. Wall pieces have their backs at z = BACK and their fronts toward -z,
 * where the flat details face. Details on a surface are set a few millimetres in front of it,
 * since two faces in one plane would flicker. Heights of placed things are written out as numbers,
 * so a change to a shelf or top must be carried over to what stands on it.
 */
#include "content/models/Showpieces.h"

#include "content/models/Furniture.h"
#include "content/models/Pictures.h"
#include "content/models/Plants.h"
#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

/// Where the wall behind a showpiece is.
constexpr float BACK = 0.35F;

// `heading` is a scale on x and not an angle: 1 leaves the nose at +x, -1 mirrors it to -x.
void Fish(MeshBuilder& b, Vec3 at, float heading, Color color) {
    b.Push(at, Vec3(0), {heading, 1, 1});
    Flat(b, Vec3(0), {{0.1F, 0}, {0.04F, -0.05F}, {-0.03F, -0.045F}, {-0.08F, 0}, {-0.03F, 0.045F}, {0.04F, 0.05F}},
         Paint::Glow(color));
    // A shape of its own because body and tail together would not be convex, as Flat requires. It
    // starts at -0.07, inside the body's end at -0.08.
    Flat(b, Vec3(0), {{-0.07F, 0}, {-0.14F, -0.05F}, {-0.14F, 0.05F}}, Paint::Glow(color));
    FlatRound(b, {0.055F, 0.01F, -0.002F}, 0.01F, NAVY, 5);
    b.Pop();
}

}

void Fireplace(MeshBuilder& b) {
    // The mantel's top is at 1.24 + 0.05 = 1.29 m, where the vase and books stand, and the front
    // of the bricks is at z = 0.25 - 0.1 = 0.15, where the picture hangs.
    b.Block({0, 0.04F, 0}, {2, 0.08F, 0.7F}, SAND)
        .Block({0, 2.65F, 0.25F}, {1.7F, 2.7F, 0.2F}, Pattern::Bricks(TERRACOTTA, SAND, {0.28F, 0.11F}))
        .Mirrored([&] {
            b.Box({0.68F, 0.62F, 0.1F}, {0.34F, 1.08F, 0.5F}, IVORY, 0.03F);
        })
        .Block({0, 1.07F, 0.11F}, {1.1F, 0.26F, 0.46F}, IVORY)
        .Box({0, 1.24F, 0.05F}, {1.95F, 0.1F, 0.6F}, WALNUT, 0.03F)
        .Rod({-0.32F, 0.15F, 0.05F}, {0.32F, 0.15F, -0.02F}, 0.07F, DARK_WOOD, 6)
        .Place(FramedPicture(Motif::Mountains, {1.1F, 0.8F}), {0, 2.25F, 0.15F})
        .Place(FlowerVase(TEAL, MUSTARD), {0.7F, 1.29F, -0.04F})
        .Place(Books, {-0.6F, 1.29F, -0.06F})
        .Lamp({0, 0.4F, -0.1F}, 1.6F, {0.8F, 0.36F, 0.08F});
    // The opening between the pillars is 1.02 m wide and ends at 0.94 m. This panel is 1.04 m wide
    // and reaches 0.97 m, so its edges run into the stone and leave no gap.
    FlatRect(b, {0, 0.52F, 0.28F}, {1.04F, 0.9F}, Paint::Glow(Paint::Fade(Color::Hex(0xA6481E), Color::Hex(0x24160F))));
    InRow(3, 0.2F, [&](float x, int i) {
        const float height = i == 1 ? 0.58F : 0.4F;
        b.Lathe({x, 0.16F, 0.1F}, {{0.06F, 0}, {0.14F, height * 0.28F}, {0, height}},
                Paint::Glow(Paint::Fade(Color::Hex(0xFFE680), CORAL)), 6);
    });
}

void Aquarium(MeshBuilder& b) {
    // The water is a solid block with its front at -0.275, and its contents are painted before
    // that face. Weeds lie at -0.28, sand at -0.284 and fish at -0.286, so the sand covers the
    // feet of the weeds and the fish pass in front of both.
    constexpr float GLASS_Z = -0.28F;
    b.Place(Cabinet({2, 0.75F, 0.7F}, IVORY.Shaded(0.9F), OAK), Vec3(0))
        .Block({0, 1.25F, 0}, {1.8F, 1, 0.55F}, Paint::Glow(Paint::Fade(Color::Hex(0x2690B8), Color::Hex(0x8DE3E6))))
        .Box({0, 1.79F, 0}, {1.9F, 0.1F, 0.65F}, OAK)
        .Place(SunburstMirror, {0, 2.75F, BACK});
    Flat(b, {0, 0.75F, GLASS_Z - 0.004F}, {{-0.9F, 0}, {-0.9F, 0.1F}, {0.2F, 0.17F}, {0.9F, 0.08F}, {0.9F, 0}},
         Paint::Glow(SAND));
    InRow(7, 0.25F, [&](float x, int i) {
        // The remainder runs 0, 2, 1, which gives heights of 0.3, 0.56 and 0.43 m; the tallest are
        // the coral ones.
        const float height = 0.3F + 0.13F * (i * 2 % 3);
        Flat(b, {x, 0.8F, GLASS_Z}, {{-0.02F, 0}, {-0.06F, height / 2}, {0.03F, height}, {0.05F, height / 3}},
             Paint::Glow(i % 3 == 1 ? CORAL : LEAF));
    });
    InRow(5, 0.33F, [&](float x, int i) {
        // Multiplying by 3 modulo 5 visits 0, 3, 1, 4, 2, so the five fish swim at different
        // heights and neighbours are never one step apart.
        Fish(b, {x, 1.15F + 0.11F * (i * 3 % 5), GLASS_Z - 0.006F}, i % 2 == 0 ? 1 : -1, i % 2 == 0 ? MUSTARD : CORAL);
    });
}

void Piano(MeshBuilder& b) {
    constexpr Color LACQUER = Color::Hex(0x2B2733);
    b.Box({0, 0.68F, 0.16F}, {1.7F, 1.36F, 0.36F}, LACQUER, 0.03F)
        .Box({0, 0.7F, -0.16F}, {1.7F, 0.1F, 0.36F}, LACQUER)
        .Floor({0, 0.755F, -0.2F}, {1.52F, 0.24F}, IVORY)
        .Mirrored([&] {
            b.Lathe({0.76F, 0, -0.27F}, {{0.035F, 0}, {0.06F, 0.66F}}, BRASS, 6);
        })
        .Place(FlowerVase(BRASS, WINE), {0.55F, 1.36F, 0.16F})
        .Place(FramedPicture(Motif::Sunset, {1.5F, 1}), {0, 2.5F, BACK});
    InRow(20, 0.072F, [&](float x, int i) {
        // Leaving out 2 and 6 of each seven places yields the black keys' groups of two and three.
        // They lie 5 mm above the ivory, which lies 5 mm above the wood.
        if (i % 7 != 2 && i % 7 != 6) b.Floor({x, 0.76F, -0.155F}, {0.04F, 0.14F}, LACQUER);
    });
    Frame(b, {0, 1.08F, -0.022F}, {1.4F, 0.36F}, 0.02F, 0.01F, BRASS);
    // The sheets hang below the frame's opening and cross its lower edge, so they must be in front
    // of its crest at z = -0.032.
    InRow(2, 0.23F, [&](float x, int) { FlatRect(b, {x, 1, -0.04F}, {0.22F, 0.3F}, CREAM); });
}

void LuggageCart(MeshBuilder& b) {
    b.Box({0, 0.2F, 0}, {1.3F, 0.09F, 0.7F}, BRASS, 0.03F).Floor({0, 0.25F, 0}, {1.2F, 0.6F}, WINE);
    // Two depths, each mirrored in x, make four wheels and four posts. The posts bend inward to
    // meet at 1.9 m, where the ball covers the joint.
    for (const float z : {-0.28F, 0.28F}) {
        b.Mirrored([&] {
            b.Rod({0.5F, 0.08F, z - 0.03F}, {0.5F, 0.08F, z + 0.03F}, 0.08F, IRON, 8)
                .Tube({{0.58F, 0.2F, z},
                       {0.58F, 1.45F, z},
                       {0.5F, 1.7F, z * 0.8F},
                       {0.28F, 1.86F, z * 0.45F},
                       {0, 1.9F, 0}},
                      0.024F, BRASS, 5);
        });
    }
    b.Sphere({0, 1.95F, 0}, 0.06F, BRASS, 6)
        .Place(Suitcase(TEAL), {-0.27F, 0.25F, 0.12F}, 4, 1.2F)
        .Place(Suitcase(CORAL), {0.22F, 0.25F, -0.14F}, -8)
        .Place(Suitcase(MUSTARD), {-0.25F, 0.25F, -0.18F}, 6, 0.72F);
}

Mesh::Recipe SlatScreen(Vec3 size, Color ground, Color wood) {
    return [=](MeshBuilder& b) {
        b.Block({0, size.y / 2, 0}, {size.x - 0.02F, size.y, size.z - 0.06F}, ground)
            .Block({0, size.y, 0}, {size.x + 0.04F, 0.12F, size.z + 0.06F}, wood)
            .Block({0, 0.08F, 0}, {size.x + 0.02F, 0.16F, size.z + 0.03F}, wood);
        const int slats = static_cast<int>(size.x / 0.2F);
        // The end slats finish flush with the screen. A width of 2.5 m gives 12 slats 2.41 / 11 =
        // 0.219 m apart, the outer ones centred at 1.205 m and ending at 1.25 m. The spacing
        // divides by slats - 1, so the width has to allow at least two.
        InRow(slats, (size.x - 0.09F) / (slats - 1), [&](float x, int) {
            // As deep as `size.z`, while the ground is 0.06 m thinner, so each slat stands 0.03 m
            // proud on both sides.
            b.Block({x, size.y / 2, 0}, {0.09F, size.y, size.z}, wood.Shaded(1.1F));
        });
    };
}

}
