/*
 * Composes seating, tables, a cabinet and small props from boxes, lathed profiles and rods, with
 * the floor at y = 0 and the front towards -z. Sizes passed in are outer measures, from which the
 * parts are inset so that tops overhang and joints are hidden. Sofa, Chair and Table share Legs,
 * whose height has to reach the underside of whatever rests on it.
 */
#include "content/models/Furniture.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

// The spread is measured between leg centres, not outer edges. Mirroring supplies the other side
// in x, and the loop the front and back pairs.
void Legs(MeshBuilder& b, Vec2 spread, float height, Color color) {
    b.Mirrored([&] {
        for (const float z : {-spread.y / 2, spread.y / 2})
            b.Lathe({spread.x / 2, 0, z}, {{0.022F, 0}, {0.038F, height}}, color, 6);
    });
}

}

Mesh::Recipe Sofa(Color cloth, Color pillow, int seats) {
    return [=](MeshBuilder& b) {
        constexpr float SEAT = 0.66F;
        const float width = SEAT * seats;
        Legs(b, {width + 0.2F, 0.66F}, 0.14F, DARK_WOOD);
        b.Box({0, 0.23F, 0}, {width + 0.1F, 0.2F, 0.8F}, cloth.Shaded(0.82F), 0.03F)
            .Box({0, 0.56F, 0.33F}, {width + 0.2F, 0.82F, 0.22F}, Shaded(cloth), 0.1F)
            .Mirrored([&] {
                b.Box({width / 2 + 0.1F, 0.4F, -0.01F}, {0.22F, 0.54F, 0.86F}, Shaded(cloth), 0.1F);
            });
        InRow(seats, SEAT, [&](float x, int) {
            // The cushions start at 0.315 m, 15 mm below the top of the base, so no gap shows
            // beneath them.
            b.Box({x, 0.4F, -0.09F}, {SEAT, 0.17F, 0.68F}, cloth.Shaded(1.1F), 0.06F);
        });
        // One seat gets one pillow and larger sofas two. With three seats the pillows are 1.46 m
        // apart, which keeps them just inside the arms.
        InRow(std::min(seats, 2), width - 0.52F, [&](float x, int i) {
            b.Turned({18, 0, i == 0 ? 7 : -9}).Box({x, 0.66F, 0.12F}, {0.4F, 0.36F, 0.14F}, Shaded(pillow), 0.065F);
        });
    };
}

Mesh::Recipe Chair(Color cloth, Color wood) {
    return [=](MeshBuilder& b) {
        Legs(b, Vec2(0.38F), 0.42F, wood);
        b.Box({0, 0.45F, 0}, {0.5F, 0.1F, 0.5F}, cloth, 0.045F)
            .Mirrored([&] {
                // The posts lean back 0.05 m over a rise of 0.38 m, about 7.5 degrees, so the
                // backrest's tilt of 8 degrees follows them. Change the two together.
                b.Rod({0.19F, 0.42F, 0.21F}, {0.19F, 0.8F, 0.26F}, 0.025F, wood, 5);
            })
            .Turned({8, 0, 0})
            .Box({0, 0.8F, 0.24F}, {0.5F, 0.32F, 0.09F}, Shaded(cloth), 0.04F);
    };
}

Mesh::Recipe RoundTable(float radius, float height, Color top) {
    return [=](MeshBuilder& b) {
        b.Lathe(Vec3(0), {{radius * 0.55F, 0}, {radius * 0.5F, 0.03F}, {0.04F, 0.09F}, {0.04F, height - 0.05F}}, BRASS,
                10)
            .Lathe({0, height, 0}, {{0, -0.06F}, {radius, -0.05F}, {radius, 0}}, BRASS, 16)
            .Disc({0, height, 0}, Vec2(radius), top, 16);
    };
}

Mesh::Recipe Table(Vec3 size, Color wood) {
    return [=](MeshBuilder& b) {
        // For a height of 0.75 m the legs and the rail under the top end at 0.70 m, where the 0.05
        // m top begins.
        Legs(b, {size.x - 0.16F, size.z - 0.16F}, size.y - 0.05F, wood.Shaded(0.85F));
        b.Block({0, size.y - 0.09F, 0}, {size.x - 0.12F, 0.08F, size.z - 0.12F}, wood.Shaded(0.85F))
            .Box({0, size.y - 0.025F, 0}, {size.x, 0.05F, size.z}, wood.Shaded(1.08F));
    };
}

Mesh::Recipe Cabinet(Vec3 size, Color wood, Color top) {
    return [=](MeshBuilder& b) {
        b.Block({0, (size.y - 0.05F) / 2, 0}, size - Vec3(0.06F, 0.05F, 0.06F), Shaded(wood))
            .Box({0, size.y - 0.025F, 0}, {size.x, 0.05F, size.z}, top);
        // One door per full 0.5 m: a width of 1.2 m gives 2 doors at a pitch of 0.54 m. Without
        // the minimum of 1, a narrower cabinet would divide by zero below.
        const int doors = std::max(1, static_cast<int>(size.x / 0.5F));
        const float pitch = (size.x - 0.12F) / doors, front = 0.03F - size.z / 2;
        InRow(doors, pitch, [&](float x, int i) {
            Raised(b, {x, size.y / 2, front}, {pitch - 0.05F, size.y - 0.22F}, 0.02F, wood.Shaded(1.1F));
            // Even doors have their knob on the +x side and odd ones on the -x side, so the doors
            // of a pair open from the middle.
            const float knob = x + (i % 2 == 0 ? 1 : -1) * (pitch / 2 - 0.1F);
            FlatRound(b, {knob, size.y * 0.62F, front - 0.03F}, 0.022F, BRASS, 6);
        });
    };
}

Mesh::Recipe Suitcase(Color color) {
    return [=](MeshBuilder& b) {
        b.Box({0, 0.29F, 0}, {0.5F, 0.58F, 0.24F}, Shaded(color), 0.05F)
            .Mirrored([&] {
                // The straps are 0.01 m deeper than the case, so they stand out by 5 mm at front
                // and back.
                b.Block({0.14F, 0.29F, 0}, {0.04F, 0.53F, 0.25F}, color.Shaded(0.6F));
            })
            .Tube({{-0.08F, 0.57F, 0}, {-0.06F, 0.65F, 0}, {0.06F, 0.65F, 0}, {0.08F, 0.57F, 0}}, 0.016F, DARK_WOOD, 4);
        FlatRound(b, {0.01F, 0.38F, -0.124F}, 0.06F, IVORY, 8);
    };
}

void Books(MeshBuilder& b) {
    int index = 0;
    for (const Color cover : {NAVY, CORAL, MUSTARD}) {
        const float width = 0.3F - 0.03F * index;
        // The yaw works out at 0, -8.4 and 11.2 degrees for the three books, which makes the pile
        // look casually stacked. The pages in the block below stick out at the ends and the back,
        // while the cover hides them at the front, like a spine.
        b.Push({0, 0.02F + 0.04F * index, 0}, {0, 14.0F * index * (index - 1.6F), 0})
            .Block(Vec3(0), {width, 0.04F, 0.2F}, cover)
            .Block({0, 0, 0.006F}, {width + 0.004F, 0.026F, 0.192F}, IVORY)
            .Pop();
        ++index;
    }
}

void Teacup(MeshBuilder& b) {
    b.Disc({0, 0.006F, 0}, Vec2(0.075F), TEAL, 14)
        .Lathe(Vec3(0), {{0.028F, 0}, {0.045F, 0.025F}, {0.05F, 0.07F}}, IVORY, 10)
        .Disc({0, 0.068F, 0}, Vec2(0.049F), WALNUT, 10);
}

}
