/*
 * Builds the fixed shell of one lobby variant: a separate model for each of the six surfaces, then
 * the hanging lamps and the lettering. Every surface function draws in lobby coordinates, taking
 * measures from LobbyPlan and colours from the theme, and ends with BakeInHall. Beams, pilasters
 * and lamps are lined up by literal positions repeated across these functions, so moving one of
 * them usually means changing its partners too.
 */
#include "content/scenes/LobbyShell.h"

#include "content/models/DeskFittings.h"
#include "content/models/Lamps.h"
#include "content/models/Strokes.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/Staging.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

constexpr Vec3 MIDDLE{(LOBBY_WEST + LOBBY_EAST) / 2, 0, (LOBBY_SOUTH + LOBBY_NORTH) / 2};
constexpr Vec2 AREA{LOBBY_EAST - LOBBY_WEST, LOBBY_NORTH - LOBBY_SOUTH};
// NorthWall sets its stars above and its brass line below this height, and AddLobbyShell centres
// the lettering on it, so the three move together.
constexpr float NAME_HEIGHT = 2.98F;
// Shared by the light on the floor, the ceiling roses and the hanging lamps. Each z lies about
// midway between two cross beams: -4 between -6 and -1.95, 0.1 between -1.95 and 2.1.
constexpr float CEILING_LAMPS[] = {-4, 0.1F};

/// Each surface is a mesh of its own, so it is told of the others to get its dark corners.
void BakeInHall(MeshBuilder& b, float spacing) {
    // The occluders are in lobby coordinates, so a surface pops every frame it has pushed before
    // it calls this.
    for (const SolidWall& wall : WALLS) b.Occluder(wall.Centre(), wall.Size());
    // Each slab is 1 thick and centred 0.5 outside the hall, so the inner sides lie exactly at 0
    // and at LOBBY_HEIGHT.
    for (const float y : {-0.5F, LOBBY_HEIGHT + 0.5F}) b.Occluder(MIDDLE + UP * y, {AREA.x, 1, AREA.y});
    b.Bake(0.36F, spacing);
}

/// `foot` is on the wall's surface.
void LitPilaster(MeshBuilder& b, Vec3 foot, float yaw, const LobbyTheme& theme) {
    // Local -z points into the room, which puts the sconce 0.075 in front of the wall. Pop
    // restores the caller's frame, so this also works inside another Push, as in NorthWall.
    b.Push(foot, {0, yaw, 0})
        .Place(Pilaster(LOBBY_HEIGHT, theme.walls.trim), Vec3(0))
        .Place(Sconce, {0, 2.25F, -0.075F})
        .Pop();
}

void Floor(MeshBuilder& b, const LobbyTheme& theme) {
    // The rug's length is the difference of these two ends and its centre their mean, so it
    // follows the desk and the front wall when they move.
    const float runnerEnd = DESK.z - DESK_SIZE.z / 2, runnerStart = SOUTH_FACE + 0.15F;
    b.Floor(MIDDLE, AREA, theme.floor)
        .Place(Rug({2.6F, runnerEnd - runnerStart},
                   Pattern::Lattice(theme.carpet, Lerp(theme.carpet, BRASS, 0.55F), 0.5F), theme.carpet.Shaded(0.72F)),
               {AXIS, 0, (runnerStart + runnerEnd) / 2});
    for (const float z : CEILING_LAMPS) b.Lamp({AXIS, 1.4F, z}, 5.5F, {0.26F, 0.18F, 0.06F});
    // The partition is not among WALLS, so the floor has to be told of it here. PARTITION is its
    // foot, hence the lift by half its height, 1.45.
    b.Occluder(PARTITION + UP * (PARTITION_SIZE.y / 2), PARTITION_SIZE);
    BakeInHall(b, 0.5F);
}

void Ceiling(MeshBuilder& b, const LobbyTheme& theme) {
    b.Ceiling(MIDDLE + UP * LOBBY_HEIGHT, AREA, LitStucco());
    const Paint beam = Paint::Glow(Lerp(theme.wood, OAK, 0.45F), 0.3F);
    // At 0.2 high and centred 0.1 below the ceiling, these beams touch it. The lengthwise ones are
    // only 0.18 high, so the undersides differ by 0.02 and do not flicker where the beams cross.
    for (const float z : {-6.0F, -1.95F, 2.1F})
        b.Block({MIDDLE.x, LOBBY_HEIGHT - 0.1F, z}, {AREA.x - WALL_THICKNESS, 0.2F, 0.3F}, beam);
    for (const float side : {-1.0F, 1.0F})
        b.Block({AXIS + 2.8F * side, LOBBY_HEIGHT - 0.09F, MIDDLE.z}, {0.3F, 0.18F, AREA.y - WALL_THICKNESS}, beam);
    for (const float z : CEILING_LAMPS) {
        b.Lathe({AXIS, LOBBY_HEIGHT, z}, {{0, -0.03F}, {0.6F, -0.03F}, {0.66F, -0.07F}, {0.8F, 0}},
                Paint::Glow(IVORY, 0.6F), 16)
            .Lamp({AXIS, LOBBY_HEIGHT - 0.8F, z}, 3.2F, {0.4F, 0.3F, 0.12F});
    }
    BakeInHall(b, 1);
}

void NorthWall(MeshBuilder& b, const LobbyTheme& theme) {
    constexpr float HALF_WIDTH = 2.8F;
    WallStyle backdrop = theme.walls;
    backdrop.paper = Pattern::Stripes(theme.accent, theme.accent.Shaded(0.92F), 0.14F);
    // Three stretches, because only the middle one has the accent paper. The pilasters at the same
    // HALF_WIDTH cover the two seams. Like the other walls, it runs from left to right as seen
    // from within.
    DressedWall(b, {WEST_FACE, NORTH_FACE}, {AXIS - HALF_WIDTH, NORTH_FACE}, LOBBY_HEIGHT, theme.walls);
    DressedWall(b, {AXIS - HALF_WIDTH, NORTH_FACE}, {AXIS + HALF_WIDTH, NORTH_FACE}, LOBBY_HEIGHT, backdrop);
    DressedWall(b, {AXIS + HALF_WIDTH, NORTH_FACE}, {EAST_FACE, NORTH_FACE}, LOBBY_HEIGHT, theme.walls);

    b.Push({AXIS, 0, NORTH_FACE}).Place(KeyBoard, UP * 1.82F).Lamp({0, 3, -0.8F}, 3, {0.3F, 0.26F, 0.1F});
    for (const float side : {-1.0F, 1.0F}) {
        LitPilaster(b, RIGHT * HALF_WIDTH * side, Facing::SOUTH, theme);
        // The left clock gets 0.25 and the right one 10.15, the value SouthWall gives the clock
        // over the doors; change those two together.
        b.Place(WallClock(5.2F + 4.95F * side), {1.88F * side, 2.1F, 0});
    }
    InRow(5, 0.32F, [&](float x, int) {
        // The row arches: a star in the middle sits at 3.46, one 0.64 to the side about 0.05
        // lower. The -0.01 keeps flat shapes off the wall's plane, where they would flicker.
        FlatStar(b, {x, NAME_HEIGHT + 0.48F - 0.08F * std::abs(x), -0.01F}, 0.12F, Paint::Glow(BRASS, 0.6F));
    });
    FlatRect(b, {0, NAME_HEIGHT - 0.38F, -0.01F}, {3.2F, 0.025F}, BRASS);
    b.Pop()
        .Place(FramedPicture(Motif::Balloon, {1.2F, 0.9F}), {-9.8F, 2.5F, NORTH_FACE})
        .Place(FramedPicture(Motif::Sailboat, {1.1F, 0.8F}), {-1.3F, 2.75F, NORTH_FACE});
    BakeInHall(b, 0.5F);
}

void SouthWall(MeshBuilder& b, const LobbyTheme& theme) {
    // Openings are measured along the wall from its first point, here the east end, so `door` is a
    // distance and not an x. The window's head is 1.05 + 2.1 = 3.15.
    const float door = EAST_FACE - AXIS, head = WINDOW_SILL + WINDOW_SIZE.y;
    DressedWall(b, {EAST_FACE, SOUTH_FACE}, {WEST_FACE, SOUTH_FACE}, LOBBY_HEIGHT, theme.walls,
                {{door - WINDOW_OFFSET, WINDOW_SIZE.x, head, WINDOW_SILL},
                 {door, ENTRANCE_SIZE.x, ENTRANCE_SIZE.y},
                 {door + WINDOW_OFFSET, WINDOW_SIZE.x, head, WINDOW_SILL}});
    b.Push({AXIS, 0, SOUTH_FACE}, {0, Facing::NORTH, 0}).Place(DoorCasing(ENTRANCE_SIZE, theme.wood), Vec3(0));
    // The fittings of one window are given once, at +WINDOW_OFFSET, and mirrored about the doors
    // to serve the other.
    b.Place(WallClock(10.15F), UP * 3.36F, 0, 1.35F).Mirrored([&] {
        b.Place(WindowFrame(WINDOW_SIZE, theme.walls.trim, 3), {WINDOW_OFFSET, WINDOW_SILL + WINDOW_SIZE.y / 2, 0})
            .Place(Curtains({WINDOW_SIZE.x + 0.6F, 3.3F}, theme.sofa), {WINDOW_OFFSET, head + 0.3F, -0.08F})
            .Place(Sconce, {1.82F, 2.25F, 0});
    });
    BakeInHall(b.Pop(), 0.5F);
}

void WestWall(MeshBuilder& b, const LobbyTheme& theme) {
    DressedWall(b, {WEST_FACE, SOUTH_FACE}, {WEST_FACE, NORTH_FACE}, LOBBY_HEIGHT, theme.walls,
                {{STORAGE_DOOR.z - SOUTH_FACE, DOOR_WIDTH, DOOR_HEIGHT}});
    for (const float z : {-1.95F, 2.1F}) LitPilaster(b, {WEST_FACE, 0, z}, Facing::EAST, theme);
    b.Place(DoorCasing({DOOR_WIDTH, DOOR_HEIGHT}, theme.wood), {WEST_FACE, 0, STORAGE_DOOR.z}, Facing::EAST)
        .Place(FramedPicture(theme.motif, {1.7F, 1.1F}), {WEST_FACE, 2.25F, -5}, Facing::EAST)
        .Place(FramedPicture(Motif::Lemons, {0.6F, 0.7F}, theme.wood), {WEST_FACE, 2.6F, -3}, Facing::EAST)
        .Place(FramedPicture(Motif::Mountains, {0.6F, 0.8F}, theme.wood), {WEST_FACE, 2.2F, 1.3F}, Facing::EAST)
        .Place(Garland(3.4F), {WEST_FACE, 3.6F, 0.08F}, Facing::EAST)
        .Lamp({WEST_FACE + 0.5F, 1.7F, SOUTH_FACE + 0.4F});
    BakeInHall(b, 0.5F);
}

void EastWall(MeshBuilder& b, const LobbyTheme& theme) {
    // The wall starts at its north end and the portal is centred on z = 0, so the distance to the
    // opening is NORTH_FACE itself.
    DressedWall(b, {EAST_FACE, NORTH_FACE}, {EAST_FACE, SOUTH_FACE}, LOBBY_HEIGHT, theme.walls,
                {{NORTH_FACE, PORTAL_SIZE.x, PORTAL_SIZE.y}});
    LitPilaster(b, {EAST_FACE, 0, 2.1F}, Facing::WEST, theme);
    // The navy plate is 0.08 smaller each way and 0.01 further out than the brass one, which
    // leaves a brass rim 0.04 wide. Its front is 0.05 from the wall, so the lettering in
    // AddLobbyShell stands at 0.06.
    b.Push({EAST_FACE, 0, 0}, {0, Facing::WEST, 0})
        .Place(DoorCasing(PORTAL_SIZE, theme.wood), Vec3(0))
        .Plate({0, 3.32F, -0.02F}, {1.9F, 0.52F, 0.04F}, 0.12F, BRASS)
        .Plate({0, 3.32F, -0.03F}, {1.82F, 0.44F, 0.04F}, 0.1F, NAVY)
        .Pop();
    for (const float z : {-3.1F, -5.9F}) b.Place(Sconce, {EAST_FACE, 2.4F, z}, Facing::WEST);
    BakeInHall(b, 0.5F);
}

}

void AddLobbyShell(Object& variant, const LobbyTheme& theme) {
    const auto add = [&](const char* name, void (*surface)(MeshBuilder&, const LobbyTheme&)) {
        // The inner lambda copies the theme and the function pointer, so the recipe does not
        // depend on the caller's theme staying alive. The theme's name as prefix keeps the
        // variants' models apart, as in "ClassicFloor".
        AddModel(variant, theme.name + name, [=](MeshBuilder& b) { surface(b, theme); });
    };
    add("NorthWall", NorthWall);
    add("SouthWall", SouthWall);
    add("WestWall", WestWall);
    add("EastWall", EastWall);
    add("Ceiling", Ceiling);
    add("Floor", Floor);
    for (const float z : CEILING_LAMPS)
        AddModel(variant, theme.name + "Lamp", theme.ceilingLamp, {AXIS, LOBBY_HEIGHT, z});
    AddLettering(variant, "ORVANSTEAD", {AXIS, NAME_HEIGHT, NORTH_FACE - 0.02F}, Facing::SOUTH, {4.6F, 0.72F}, GILT);
    AddLettering(variant, "ROOMS", {EAST_FACE - 0.06F, 3.32F, 0}, Facing::WEST, {1.7F, 0.4F}, CREAM);
}

}
