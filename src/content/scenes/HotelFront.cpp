/*
 * Models the street side of the hotel and its sliding entrance. AddHotelFront merges the name
 * board, the upper floors and two mirrored halves of the ground floor into one model and returns
 * it, so that the caller can switch the whole front. AddEntrance is kept apart from it, because
 * the canopy and doors are also seen from within. Both measure from the foot of the doors, with -z
 * toward the street, so a part meant to lie in front of another needs the smaller z.
 */
#include "content/scenes/HotelFront.h"

#include "content/models/Plants.h"
#include "content/models/Street.h"
#include "content/models/Strokes.h"
#include "content/models/Walls.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/Staging.h"
#include "hotel/rooms/AutoDoor.h"
#include "platform/animation/Animator.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

// The front is drawn from the foot of the doors, on its own surface.
constexpr float HALF_WIDTH = 24;
constexpr float GROUND_FLOOR = 4;
constexpr float STOREY = 2.9F;
// Works out at 4 + 5.8 + 0.3 = 10.1, where the wall ends and the roof begins.
constexpr float EAVES = GROUND_FLOOR + 2 * STOREY + 0.3F;
constexpr Vec3 SIGN{0, 4.78F, -0.3F};
constexpr Vec3 CANOPY{0, 3.14F, -0.8F};
constexpr Vec3 CANOPY_SIZE{3.7F, 0.46F, 1.6F};
constexpr Color PLASTER = Color::Hex(0xF4A584);
constexpr Color STONE = Color::Hex(0xF4E4C6);

void UpperWindow(MeshBuilder& b, bool isLit, bool isNear) {
    b.Place(OuterWindow({1.05F, 1.6F}, isLit), Vec3(0)).Mirrored([&] {
        Raised(b, RIGHT * 0.88F, {0.44F, 1.75F}, 0.04F, TEAL);
    });
    // Far windows go without the sill, the lintel and the flowers, which are small and costly in
    // shapes.
    if (!isNear) return;
    b.Block({0, -1, -0.14F}, {1.3F, 0.22F, 0.28F}, IVORY).Block({0, 1, -0.06F}, {1.5F, 0.1F, 0.12F}, IVORY);
    InRow(5, 0.25F, [&](float x, int i) {
        // The rounds are 0.32 across but 0.25 apart, so neighbours overlap. The small step in
        // depth keeps them from flickering, and the blossoms at -0.24 still clear the foremost
        // leaf at -0.22.
        FlatRound(b, {x, -0.85F, -0.2F - 0.005F * i}, 0.16F, i % 2 == 0 ? LEAF : DEEP_LEAF, 7);
        FlatRound(b, {x + 0.03F, -0.8F + 0.04F * (i % 2), -0.24F}, 0.06F, i % 2 == 0 ? ALARM : IVORY, 5);
    });
}

void UpperFloors(MeshBuilder& b) {
    b.Wall({-HALF_WIDTH, 0}, {HALF_WIDTH, 0}, GROUND_FLOOR, EAVES,
           Pattern::Bricks(PLASTER, PLASTER.Shaded(1.08F), {0.5F, 0.2F}))
        .Block({0, GROUND_FLOOR, -0.08F}, {2 * HALF_WIDTH, 0.24F, 0.16F}, IVORY)
        .Block({0, EAVES, -0.2F}, {2 * HALF_WIDTH, 0.35F, 0.5F}, IVORY)
        .Turned({20, 0, 0})
        .Panel({0, EAVES + 1.3F, 0.2F}, {2 * HALF_WIDTH, 2.6F}, Pattern::Bricks(TEAL, TEAL.Shaded(0.7F), {0.4F, 0.3F}));
    for (int floor = 0; floor < 2; ++floor) {
        InRow(15, 2.95F, [&](float x, int i) {
            // Leaves out the three middle windows of the lower row, at -2.95, 0 and 2.95, where
            // the name board hangs.
            if (floor == 0 && std::abs(x) < 4) return;
            // Every third window is lit, with the pattern shifted between floors: 0, 3, 6 and so
            // on below, but 1, 4, 7 above, so no two lit windows stand in one column.
            b.Place([&](MeshBuilder& window) { UpperWindow(window, (i + 2 * floor) % 3 == 0, std::abs(x) < 9); },
                    {x, GROUND_FLOOR + 1.6F + STOREY * floor, 0});
        });
    }
}

/// The windows are painted: one-sided, so that they are clear from within, while nobody outside sees the corridor.
void GroundFloorHalf(MeshBuilder& b) {
    const Pattern ashlar = Pattern::Bricks(STONE, STONE.Shaded(0.82F), {0.9F, 0.4F});
    const float jamb = ENTRANCE_SIZE.x / 2;
    // Only the half toward +x is built here. The second wall fills the space above the doors and
    // ends at x = 0, where its mirror image meets it.
    b.Wall({jamb, 0}, {HALF_WIDTH, 0}, 0, GROUND_FLOOR, ashlar)
        .Wall({0, 0}, {jamb, 0}, ENTRANCE_SIZE.y, GROUND_FLOOR, ashlar)
        .Block({(jamb + HALF_WIDTH) / 2, 0.25F, -0.02F}, {HALF_WIDTH - jamb, 0.5F, 0.04F}, SAND.Shaded(0.85F))
        .Place(Pilaster(GROUND_FLOOR), RIGHT * 5.9F);
    for (const float x : {WINDOW_OFFSET, 10.0F, 14.5F, 19.0F}) {
        const Vec3 middle{x, WINDOW_SILL + WINDOW_SIZE.y / 2, 0};
        // Pane, curtains and frame lie 0.01, 0.015 and 0.02 before the wall. Keep that order, or
        // the curtains vanish behind the pane or cover the frame.
        FlatRect(b, middle - FORWARD * 0.01F, WINDOW_SIZE, Paint::Glow(Paint::Fade(Color::Hex(0xEDAE62), LAMPLIGHT)));
        b.Place(WindowFrame(WINDOW_SIZE, IVORY, 3), middle - FORWARD * 0.02F)
            .Place(Awning(WINDOW_SIZE.x + 0.5F, TEAL), {x, 3.65F, -0.02F});
        for (const float side : {-1.0F, 1.0F}) {
            // Scales the window to run from -1 to 1 both ways, so one curtain outline fits any
            // size. The negative side flips it, and the wide part stays at the outer edge on both
            // sides.
            b.Push(middle, Vec3(0), {side * WINDOW_SIZE.x / 2, WINDOW_SIZE.y / 2, 1});
            Flat(b, FORWARD * -0.015F, {{0.3F, 1}, {1, 1}, {1, -1}, {0.82F, -1}}, Paint::Glow(CORAL.Shaded(0.92F)));
            b.Pop();
        }
    }
}

void NameBoard(MeshBuilder& b) {
    // The brass plate is 0.1 larger all round and shows as a rim. The navy one stands further out,
    // and the lettering, placed at SIGN itself, further still.
    b.Plate(SIGN + FORWARD * 0.16F, {6.9F, 1.3F, 0.26F}, 0.4F, BRASS)
        .Plate(SIGN + FORWARD * 0.06F, {6.7F, 1.1F, 0.1F}, 0.33F, NAVY);
    InRow(5, 0.6F, [&](float x, int) {
        // The stars follow a shallow peak: 1.08 above the sign's centre in the middle, falling to
        // 0.936 at 1.2 to either side.
        FlatStar(b, SIGN + Vec3(x, 1.08F - 0.12F * std::abs(x), 0.1F), 0.25F, Paint::Glow(GILT));
    });
}

void Canopy(MeshBuilder& b) {
    // CANOPY is the box's centre. Half its depth is 0.8, so its back edge touches the wall and its
    // front lies at -1.6. The glowing ceiling hangs 0.035 below, just clear of the brass edging,
    // which reaches down 0.03.
    b.Box(CANOPY, CANOPY_SIZE, TEAL.Shaded(0.8F), 0.03F)
        .Place(DoorCasing(ENTRANCE_SIZE, NAVY), Vec3(0))
        .Ceiling(CANOPY - UP * (CANOPY_SIZE.y / 2 + 0.035F), {CANOPY_SIZE.x - 0.2F, CANOPY_SIZE.z - 0.2F},
                 Paint::Glow(Pattern::Dots(Color::Hex(0xF3CE8A), Color::White(), 0.35F)));
    for (const float side : {-1.0F, 1.0F}) {
        b.Block(CANOPY + UP * (side * CANOPY_SIZE.y / 2), {CANOPY_SIZE.x + 0.06F, 0.06F, CANOPY_SIZE.z + 0.06F}, BRASS);
        FlatStar(b, {1.4F * side, CANOPY.y, -CANOPY_SIZE.z - 0.01F}, 0.12F, Paint::Glow(GILT));
    }
}

/// Reaches from its origin, where the two meet, toward +x.
void DoorLeaf(MeshBuilder& b) {
    constexpr Vec2 SIZE{ENTRANCE_SIZE.x / 2, ENTRANCE_SIZE.y};
    for (const float x : {0.025F, SIZE.x - 0.025F}) b.Block({x, SIZE.y / 2, 0}, {0.05F, SIZE.y, 0.06F}, BRASS);
    // The handle is deeper than the frame and stands out on both faces. The glass is added twice,
    // the second time turned round, because a panel shows from one side.
    b.Block({SIZE.x / 2, 0.11F, 0}, {SIZE.x, 0.22F, 0.05F}, BRASS)
        .Block({SIZE.x / 2, SIZE.y - 0.05F, 0}, {SIZE.x, 0.1F, 0.05F}, BRASS)
        .Block({0.16F, 1.15F, 0}, {0.035F, 0.5F, 0.1F}, BRASS)
        .Panel({SIZE.x / 2, SIZE.y / 2, 0}, SIZE, GLASS)
        .Turned({0, 180, 0})
        .Panel({SIZE.x / 2, SIZE.y / 2, 0}, SIZE, GLASS);
}

}

Object& AddHotelFront(Object& parent) {
    Object& front = AddModel(parent, "HotelFront",
                             [](MeshBuilder& b) {
                                 NameBoard(b);
                                 UpperFloors(b);
                                 b.Mirrored([&] { GroundFloorHalf(b); });
                             },
                             {AXIS, 0, FACADE});
    // Children of the front, so they disappear along with it.
    AddLettering(front, "ORVANSTEAD", SIGN, Facing::SOUTH, {6.3F, 1.02F}, GILT);
    AddLettering(front, "H O T E L", {0, CANOPY.y, -CANOPY_SIZE.z - 0.01F}, Facing::SOUTH, {2.4F, 0.44F}, IVORY);
    return front;
}

void AddEntrance(Object& parent) {
    AddModel(parent, "Canopy", Canopy, {AXIS, 0, FACADE});
    Object& doors = parent.AddChild("EntranceDoors", ENTRANCE);
    // The left leaf is the same model turned by 180 degrees, so it reaches toward -x and its
    // handle also ends up beside the middle.
    const Ref<Object> right = AddModel(doors, "DoorLeaf", DoorLeaf),
                      left = AddModel(doors, "DoorLeaf", DoorLeaf, Vec3(0), 180);
    // Holds the references by value, since the animator calls this long after AddEntrance has
    // returned. `open` runs from 0, closed, to 1, where 0.06 of each leaf still shows in the
    // doorway.
    const auto slide = [left, right](float open) {
        const Vec3 offset = RIGHT * (open * (ENTRANCE_SIZE.x / 2 - 0.06F));
        left->SetLocalPosition(-offset);
        right->SetLocalPosition(offset);
    };
    // Centred toward the street: it reaches 2.2 out from the doors but 1.2 into the hall.
    doors.Add<Collider>({.shape = Shape::Box({3.6F, 2, 3.4F}), .center = {0, 1, -0.5F}, .role = ColliderRole::Trigger});
    doors.Add<AutoDoor>({.animator = doors.Add<Animator>().AddSwitch(
                             {.parameter = "IsOpen", .duration = 0.45F, .ease = Ease::InOutQuad, .pose = slide}),
                         .autoCloseDelay = 2,
                         .isSFXOn = true});
}

}
