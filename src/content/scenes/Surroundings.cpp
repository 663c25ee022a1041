/*
 * Lays out what is seen beyond the forecourt: a road and a distant skyline that stay, and two
 * rival settings across the road, a town and a seaside. Everything hangs from one object at the
 * forecourt's edge, where z falls with distance, and one gate on it decides whether any of it is
 * drawn. Both settings are built up front, with the town active and the seaside not, so that a
 * caller can switch between them by their place in the returned list.
 */
#include "content/scenes/Surroundings.h"

#include "content/models/Plants.h"
#include "content/models/Street.h"
#include "content/models/Strokes.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/Staging.h"
#include "platform/render/DrawGate.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

// Measured from the forecourt's edge, on the hotel's axis.
constexpr float ROAD_NEAR = -2;
constexpr float ROAD_FAR = -9;
constexpr float FAR_SIDE = -12;
constexpr float WORLD_WIDTH = 260;
constexpr float HORIZON = 95;

// `near` has to be the greater of the two, as z falls away from the hotel. From -2 to -9 gives a
// strip centred on -5.5 and 7 deep.
void Strip(MeshBuilder& b, float near, float far, const Paint& paint, float height = 0) {
    b.Floor({0, height, (near + far) / 2}, {WORLD_WIDTH, near - far}, paint);
}

void Road(MeshBuilder& b) {
    const Pattern flags = Pattern::Tiles(Color::Hex(0xDDD6C8), Color::Hex(0xBDB5A6), 1);
    // The strips meet edge to edge, at -1.75, -2, -9 and -9.25, so no two of them share a surface
    // and flicker.
    Strip(b, 0, ROAD_NEAR + 0.25F, flags);
    Strip(b, ROAD_NEAR + 0.25F, ROAD_NEAR, IVORY);
    Strip(b, ROAD_NEAR, ROAD_FAR, Color::Hex(0x777E8C));
    Strip(b, ROAD_FAR, ROAD_FAR - 0.25F, IVORY);
    Strip(b, ROAD_FAR - 0.25F, FAR_SIDE, flags);
    InRow(24, 4, [&](float x, int) {
        // The dashes are 4 apart, and the two nearest the middle, at -2 and 2, are left out to
        // make room for the crossing. Both kinds of marking lie 0.01 above the road to stay
        // visible.
        if (std::abs(x) > 3) b.Floor({x, 0.01F, (ROAD_NEAR + ROAD_FAR) / 2}, {1.8F, 0.16F}, IVORY);
    });
    InRow(6, 1.1F, [&](float z, int) { b.Floor({0, 0.01F, (ROAD_NEAR + ROAD_FAR) / 2 + z}, {3, 0.55F}, IVORY); });
}

void Cloud(MeshBuilder& b) {
    const Paint white = Paint::Glow(Color::White());
    for (const Vec2& puff : {Vec2(-6, 3), Vec2(-1.5F, 5), Vec2(3.5F, 3.8F), Vec2(7.5F, 2.2F)}) {
        std::vector<Vec2> arch;
        // A half circle from (-r, 0) over the top to (r, 0). For a puff, x is its place along the
        // cloud and y its radius, so the cloud has a flat base.
        for (int i = 0; i <= 7; ++i) arch.push_back(Vec2(-std::cos(PI * i / 7), std::sin(PI * i / 7)) * puff.y);
        Flat(b, RIGHT * puff.x, arch, white);
    }
}

/// Far towers and hills. They leave the south to the sea, and stop short of the row of rooms, however long it grows.
void Skyline(MeshBuilder& b) {
    constexpr int STEPS = 48;
    Around(b, Vec3(0), STEPS, [&](int i) {
        // Clouds go all the way round, so they come before the early return. Their heights run 20,
        // 30, 40, 25, 35 and then start again, which hides the regular spacing.
        if (i % 4 == 0) b.Place(Cloud, {0, 20.0F + 5 * (i / 4 * 2 % 5), HORIZON}, 0, 0.9F + 0.25F * (i % 3));
        // A step is 7.5 degrees and south is step 24. Only steps 6 to 12 away from it get towers,
        // that is from 45 to 90 degrees on either side.
        const int fromSouth = std::abs(i - STEPS / 2);
        if (fromSouth < 6 || fromSouth > STEPS / 4) return;
        const float height = 7.0F + 1.1F * fromSouth + 3.5F * (i * 7 % 4);
        FlatRect(b, {0, height / 2, HORIZON - 4}, {9, height},
                 Paint::Glow(Pattern::Tiles(Color::Hex(0x6C93BD), Color::Hex(0x8CB0D4), 2.4F)));
        FlatRect(b, {6, height / 3, HORIZON - 2}, {8, height / 1.5F}, Paint::Glow(Color::Hex(0x8FB1CF)));
        // The centre lies below the ground, so just the top 4 to 6 of each disc rises as a hill.
        FlatRound(b, {0, -4, HORIZON - 8}, 8.0F + i % 3, Paint::Glow(LEAF.Shaded(0.8F)), 12);
    });
}

void Houses(MeshBuilder& b, int first, int last) {
    static constexpr Color PLASTER[] = {Color::Hex(0xF4C47C), Color::Hex(0x9CCFC6), Color::Hex(0xF2A48C),
                                        Color::Hex(0xF3E3C3), Color::Hex(0xA9BEE3)};
    static constexpr Color AWNINGS[] = {TEAL, CORAL, NAVY.Shaded(1.8F), WINE};
    constexpr float WIDTH = 7;
    for (int i = first; i <= last; ++i) {
        // Keeps the remainders from going negative, as they would index before the tables; `first`
        // must therefore be -20 or more. House -3 becomes 17, which picks plaster 2 and awning 1.
        const int n = i + 20;
        b.Place(TownHouse(WIDTH, 2 + n % 2, PLASTER[n % 5], AWNINGS[n % 4]), {WIDTH * i, 0, FAR_SIDE}, Facing::NORTH);
    }
}

Object& AddTown(Object& parent) {
    Object& town = parent.AddChild("Town");
    AddModel(town, "TownMiddle", [](MeshBuilder& b) {
        Houses(b, -3, 3);
        b.Place(Car(MUSTARD), {-4.6F, 0, ROAD_NEAR - 1.2F}).Place(Car(CORAL), {6.5F, 0, ROAD_FAR + 1.2F}, 180);
        b.Mirrored([&] { b.Place(Tree(), {10.5F, 0, ROAD_FAR - 1}).Place(StreetLamp, {3.2F, 0, ROAD_FAR - 0.7F}); });
    });
    // The outer houses are meshes of their own so that they can be skipped when the eye is north
    // of the partition. The ranges -7 to -4, -3 to 3 and 4 to 7 join up into one row.
    Object& ends = town.AddChild("StreetEnds");
    ends.Add<DrawGate>({.isOpen = [](Vec3 eye) { return eye.z < PARTITION.z; }});
    AddModel(ends, "TownWest", [](MeshBuilder& b) { Houses(b, -7, -4); });
    AddModel(ends, "TownEast", [](MeshBuilder& b) { Houses(b, 4, 7); });
    AddModel(town, "TownPark", [](MeshBuilder& b) {
        // Grass from x = 50 to 130 and its mirror image, which takes over near the last houses and
        // ends with the world's width.
        b.Mirrored([&] { b.Floor({90, 0, FAR_SIDE - 45}, {80, 90}, LEAF); });
    });
    return town;
}

Object& AddSeaside(Object& parent) {
    constexpr float SHORE = FAR_SIDE - 8;
    Object& seaside = parent.AddChild("Seaside");
    AddModel(seaside, "Sea", [](MeshBuilder& b) {
        constexpr Color SHALLOW = Color::Hex(0x52D0CE), DEEP = Color::Hex(0x1678C2);
        constexpr float X = WORLD_WIDTH / 2;
        Strip(b, FAR_SIDE, SHORE, Color::Hex(0xF6DFA8));
        Strip(b, SHORE, SHORE - 1, Color::White());
        // The colours follow the corners: shallow along the shore edge, deep along the far one,
        // where the next strip carries on in the same deep colour.
        b.Gradient({{-X, 0, SHORE - 1}, {X, 0, SHORE - 1}, {X, 0, SHORE - 16}, {-X, 0, SHORE - 16}},
                   {SHALLOW, SHALLOW, DEEP, DEEP}, 1);
        Strip(b, SHORE - 16, -HORIZON, Paint::Glow(DEEP));
        b.Place(Lighthouse, {-19, 0, -52})
            .Place(SailingBoat(CORAL), {2, 0, -42}, 180)
            .Place(SailingBoat(MUSTARD), {20, 0, -58}, 180);
    });
    AddModel(seaside, "Promenade", [](MeshBuilder& b) {
        static constexpr Color STRIPES[] = {CORAL, TEAL, MUSTARD};
        InRow(6, 9, [&](float x, int i) {
            b.Place(PalmTree, {x, 0, FAR_SIDE + 0.8F}, 70.0F * i)
                .Place(Parasol(STRIPES[i % 3]), {x + 2.5F, 0, FAR_SIDE - 3 - 2 * (i % 2)});
        });
        InRow(3, 2.8F, [&](float x, int i) {
            // Indexed without a remainder, so the row can't hold more huts than STRIPES has
            // colours.
            b.Place(BeachHut(STRIPES[i]), {18 + x, 0, FAR_SIDE - 2}, Facing::NORTH);
        });
        b.Place(Car(TEAL.Shaded(1.3F)), {-6, 0, ROAD_NEAR - 1.2F});
    });
    seaside.SetActive(false);
    return seaside;
}

}

std::vector<Ref<Object>> AddSurroundings(Object& root) {
    Object& surroundings = root.AddChild("Surroundings", {AXIS, 0, FORECOURT_SOUTH});
    // The gate sits on the parent, so it covers whichever variant is active as well as the road
    // and the skyline.
    surroundings.Add<DrawGate>({.isOpen = SeesOutdoors, .openings = OutdoorsOpenings, .holdsSky = true});
    std::vector<Ref<Object>> variants{AddTown(surroundings), AddSeaside(surroundings)};
    AddModel(surroundings, "Road", Road);
    AddModel(surroundings, "Skyline", Skyline);
    return variants;
}

}
