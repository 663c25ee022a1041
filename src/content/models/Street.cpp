/*
 * Builds street and seaside scenery as simple solids with flat details laid on their fronts.
 * Fronts face -z, and what lies nearer the viewer has a smaller z, in steps of about 0.02 m that
 * keep the layers from flickering. TownHouse combines the smaller recipes OuterWindow and Awning
 * with flat doors from Facade. Where a model has a size parameter, counts and positions are worked
 * out from it when the recipe runs.
 */
#include "content/models/Street.h"

#include "content/models/Strokes.h"

namespace Orvanstead::Content {
namespace {

constexpr float STOREY = 3;
constexpr Color PANE = Color::Hex(0x5D8FB5);

/// A rectangle of `size` that shows its -z side, and is given by the middle of its foot.
void Facade(MeshBuilder& b, Vec3 foot, Vec2 size, const Paint& paint) {
    // FlatRect is placed by its middle, so the foot is raised by half the height: a 2.4 m door at
    // ground level is centred at 1.2 m.
    FlatRect(b, foot + UP * (size.y / 2), size, paint);
}

}

void StreetLamp(MeshBuilder& b) {
    // Post, lantern and cap are stacked, each starting where the last ends, at 2.9 and 3.32 m. The
    // cap's profile starts on the axis, which closes its underside where it juts out past the
    // lantern.
    b.Lathe(Vec3(0), {{0.17F, 0}, {0.13F, 0.5F}, {0.06F, 0.65F}, {0.04F, 2.75F}, {0.13F, 2.9F}}, NAVY, 8)
        .Lathe(UP * 2.9F, {{0.12F, 0}, {0.21F, 0.42F}}, Paint::Glow(Paint::Fade(MUSTARD, LAMPLIGHT)), 6)
        .Lathe(UP * 3.32F, {{0, 0}, {0.28F, 0}, {0.06F, 0.2F}, {0, 0.36F}}, NAVY, 6);
}

void Bench(MeshBuilder& b) {
    // One offset serves two slats. It is the depth of a seat slat and the height of a back slat:
    // -0.16, 0 and 0.16 put the back at 0.58, 0.74 and 0.9 m, and a fifth of it in z makes the
    // back lean away.
    InRow(3, 0.16F, [&](float offset, int) {
        b.Block({0, 0.45F, offset}, {1.7F, 0.04F, 0.14F}, OAK)
            .Block({0, 0.74F + offset, 0.27F + offset * 0.2F}, {1.7F, 0.13F, 0.04F}, OAK);
    });
    b.Mirrored([&] {
        b.Block({0.7F, 0.22F, 0}, {0.06F, 0.44F, 0.44F}, NAVY).Block({0.7F, 0.47F, 0.32F}, {0.06F, 0.94F, 0.06F}, NAVY);
    });
}

Mesh::Recipe Bollards(float span) {
    return [=](MeshBuilder& b) {
        const float x = span / 2;
        b.Mirrored([&] {
             b.Lathe({x, 0, 0}, {{0.11F, 0}, {0.07F, 0.75F}, {0.11F, 0.85F}, {0, 0.96F}}, BRASS, 6);
         })
            .Tube({{-x, 0.75F, 0}, {-x * 0.55F, 0.52F, 0}, {0, 0.45F, 0}, {x * 0.55F, 0.52F, 0}, {x, 0.75F, 0}}, 0.03F,
                  WINE, 4);
    };
}

Mesh::Recipe Hedge(Vec3 size) {
    return [=](MeshBuilder& b) {
        const Pattern leaves{.first = LEAF.Shaded(1.02F),
                             .second = LEAF.Shaded(0.7F),
                             .cell = {0.15F, 0.09F},
                             .stagger = 0.4F,
                             .degrees = 50};
        // The outline is 0.2 m taller than the hedge and centred 0.1 m lower, so it runs from -0.2
        // m to `size.y`. The lower rounded corners are thus buried and the sides meet the ground
        // upright. The turn lays the extrusion along x.
        b.Turned({0, 90, 0})
            .Extrude(UP * (size.y / 2 - 0.1F), RoundedRectangle({size.z, size.y + 0.2F}, 0.2F, 2), size.x,
                     Paint::Glow(leaves, 0.3F));
    };
}

Mesh::Recipe Car(Color paint) {
    return [=](MeshBuilder& b) {
        // The side view is drawn in x and y and extruded across the car. The cabin is 1.5 m wide
        // against the body's 1.7 m, and the pillar, at 1.53 m, stands just proud of the glass.
        b.Extrude(Vec3(0),
                  {{-1.9F, 0.3F}, {-1.95F, 0.75F}, {-1.75F, 0.98F}, {1.5F, 0.95F}, {1.95F, 0.75F}, {1.95F, 0.3F}}, 1.7F,
                  Shaded(paint))
            .Extrude(Vec3(0), {{-1.45F, 0.95F}, {-1.05F, 1.52F}, {0.4F, 1.52F}, {1, 0.95F}}, 1.5F,
                     Paint::Fade(PANE, SKY_BLUE))
            .Box({-0.33F, 1.54F, 0}, {1.6F, 0.09F, 1.56F}, paint, 0.03F)
            .Block({-0.3F, 1.24F, 0}, {0.12F, 0.56F, 1.53F}, paint)
            .Block({0, 0.38F, 0}, {4.05F, 0.14F, 1.6F}, STEEL)
            .Block({1.9F, 0.66F, 0}, {0.14F, 0.14F, 1.72F}, LAMPLIGHT)
            .Shadow(UP * 0.02F, {4.7F, 2.5F}, 0.5F);
        // One rod across the car forms both wheels of an axle. Its ends are 0.03 m outside the
        // body, and the longer, thinner rod shows as the hubs. The radius equals the height of the
        // centre, so the wheels touch the ground.
        for (const float x : {-1.2F, 1.2F})
            b.Rod({x, 0.36F, -0.88F}, {x, 0.36F, 0.88F}, 0.36F, IRON, 12)
                .Rod({x, 0.36F, -0.9F}, {x, 0.36F, 0.9F}, 0.18F, CREAM, 8);
    };
}

Mesh::Recipe Awning(float width, Color stripe) {
    return [=](MeshBuilder& b) {
        constexpr float DROP = -0.55F, REACH = -0.9F;
        // The count is odd, so the two outer stripes have the same colour. A width of 2.5 m gives
        // 4 * 2 + 1 = 9 stripes of 0.278 m.
        const int stripes = static_cast<int>(width / 0.6F) * 2 + 1;
        const float half = width / stripes / 2;
        InRow(stripes, 2 * half, [&](float x, int i) {
            const Color color = i % 2 == 0 ? stripe : IVORY;
            const std::vector<Vec3> cloth{
                {x - half, 0, 0}, {x + half, 0, 0}, {x + half, DROP, REACH}, {x - half, DROP, REACH}};
            // The underside is a second polygon in reverse order, darker because it is in shade.
            b.Polygon(cloth, color).Polygon({cloth.rbegin(), cloth.rend()}, color.Shaded(0.85F));
            Flat(b, {x, DROP, REACH},
                 {{-half, 0}, {half, 0}, {half, -0.14F}, {half / 2, -0.22F}, {-half / 2, -0.22F}, {-half, -0.14F}},
                 color.Shaded(0.94F));
        });
    };
}

Mesh::Recipe OuterWindow(Vec2 size, bool isLit) {
    return [=](MeshBuilder& b) {
        // Surround, pane and bars step toward the viewer by 0.02 m. Adding 0.24 to the size leaves
        // a border of 0.12 m on each side.
        FlatRect(b, FORWARD * -0.02F, size + 0.24F, Paint::Glow(IVORY, 0.6F));
        FlatRect(b, FORWARD * -0.04F, size,
                 Paint::Glow(isLit ? Paint::Fade(Color::Hex(0xF5B961), LAMPLIGHT) : Paint::Fade(PANE, SKY_BLUE)));
        FlatRect(b, FORWARD * -0.06F, {0.06F, size.y}, IVORY);
        FlatRect(b, {0, size.y * 0.22F, -0.06F}, {size.x, 0.06F}, IVORY);
    };
}

Mesh::Recipe TownHouse(float width, int floors, Color plaster, Color awning) {
    return [=](MeshBuilder& b) {
        const float height = STOREY * floors + 0.6F, half = width / 2;
        // Centred at z = 3 and 6 m deep, which puts the front at z = 0, where windows, awning and
        // doors are placed.
        b.Block({0, height / 2, 3}, {width, height, 6}, Paint::Glow(Shaded(plaster), 0.6F))
            .Block({0, height, 0}, {width, 0.3F, 0.5F}, IVORY)
            .Extrude({0, height, 3}, {{-half, 0}, {-half * 0.55F, 1.8F}, {half * 0.55F, 1.8F}, {half, 0}}, 5.9F,
                     Paint::Glow(awning.Shaded(0.85F), 0.5F))
            .Place(OuterWindow({width * 0.5F, 1.6F}, true), {-width * 0.15F, 1.5F, 0})
            .Place(Awning(width * 0.6F, awning), {-width * 0.15F, 3.1F, 0});
        Facade(b, {width * 0.32F, 0, -0.02F}, {1.3F, 2.4F}, IVORY);
        // Smaller than the surround by 0.15 m at the sides and top but level at the foot.
        Facade(b, {width * 0.32F, 0, -0.04F}, {1, 2.25F}, awning.Shaded(0.8F));
        // Starts at 1 because the ground floor has the shop window and door.
        for (int floor = 1; floor < floors; ++floor) {
            InRow(3, width * 0.3F, [&](float x, int i) {
                // A fixed rule picks the lit windows, so a house looks the same each time it is
                // built. With 3 floors, window 1 is lit on floor 1 (1 + 3 = 4) and window 2 on
                // floor 2 (2 + 6 = 8).
                b.Place(OuterWindow({1, 1.5F}, (i + floor * floors) % 4 == 0), {x, STOREY * floor + 1.7F, 0});
            });
        }
    };
}

Mesh::Recipe Parasol(Color stripe) {
    return [=](MeshBuilder& b) {
        b.Rod(Vec3(0), UP * 2.5F, 0.04F, IVORY, 4).Floor({0.9F, 0.02F, 0}, {0.9F, 1.9F}, stripe);
        Around(b, UP * 2.0F, 10, [&](int i) {
            // Ten gores take 36 degrees each, and 1.45 * tan(18) = 0.47, so neighbours meet at the
            // rim. Another count needs another width.
            const std::vector<Vec3> gore{UP * 0.6F, {-0.47F, 0, 1.45F}, {0.47F, 0, 1.45F}};
            const Color color = i % 2 == 0 ? stripe : IVORY;
            b.Polygon(gore, color).Polygon({gore.rbegin(), gore.rend()}, color);
        });
    };
}

Mesh::Recipe BeachHut(Color stripe) {
    return [=](MeshBuilder& b) {
        b.Extrude(Vec3(0), {{-1.1F, 0}, {-1.1F, 2.1F}, {0, 2.9F}, {1.1F, 2.1F}, {1.1F, 0}}, 2,
                  Pattern::Stripes(stripe, IVORY, 0.25F))
            .Mirrored([&] {
                // The gable climbs 0.8 m over 1.1 m, a slope of 36 degrees, which the roof board
                // follows.
                b.Turned({0, 0, -36}).Block({0.65F, 2.5F, 0}, {1.7F, 0.1F, 2.3F}, stripe.Shaded(0.75F));
            });
        Facade(b, {0, 0, -1.02F}, {0.8F, 1.8F}, stripe.Shaded(0.75F));
    };
}

Mesh::Recipe SailingBoat(Color sail) {
    return [=](MeshBuilder& b) {
        b.Extrude(Vec3(0), {{-2, 0}, {-2.4F, 0.8F}, {2.9F, 0.9F}, {1.9F, 0}}, 1.4F, WALNUT);
        // Both sails are single flat faces toward -z, so the boat has to show that side.
        Flat(b, UP, {{0, 0}, {-2.2F, 0.1F}, {0, 5.5F}}, Paint::Glow(IVORY));
        Flat(b, UP, {{0.2F, 0}, {0.2F, 4.6F}, {2.5F, 0.1F}}, Paint::Glow(sail));
    };
}

void Lighthouse(MeshBuilder& b) {
    b.Dome(Vec3(0), {9, 2.6F, 6}, Paint::Fade(STEEL.Shaded(0.8F), LEAF), 8);
    for (int band = 0; band < 5; ++band)
        b.Lathe(UP * (2 + 2.0F * band), {{1.7F - 0.14F * band, 0}, {1.56F - 0.14F * band, 2}},
                band % 2 == 0 ? IVORY : ALARM, 8);
    b.Lathe(UP * 12.0F, {{0.8F, 0}, {0.8F, 1.2F}}, Paint::Glow(MUSTARD), 6).Cone(UP * 13.2F, 1.3F, 0, 1.2F, NAVY, 6);
}

}
