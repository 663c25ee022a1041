/*
 * Puts together the restroom: a chamber with a row of cubicles along the back wall, a shutter for
 * while it is locked, and the signs in the corridor. Each cubicle is added twice at the same
 * place, as fixtures among the room's props and as a live cell. The shutter, the guest line, the
 * signs, the cells and the paper warning are gathered in one setup for the `RestroomObject`, which
 * is added last.
 */
#include "content/templates/amenities/Restroom.h"

#include "content/models/Lamps.h"
#include "content/models/Pictures.h"
#include "content/models/Plants.h"
#include "content/models/Strokes.h"
#include "content/models/Washroom.h"
#include "content/screens/Kit.h"
#include "content/templates/amenities/Chamber.h"
#include "content/templates/amenities/Cubicle.h"
#include "content/templates/amenities/Signs.h"
#include "hotel/amenities/RestroomObject.h"
#include "state/saves/AmenityInfo.h"

namespace Orvanstead::Content {
namespace {

using namespace FloorPlan;

// The corridor side of the front wall. Smaller z is further out into the corridor.
constexpr float FACE = -Chamber::FRONT;
// Shared by the blade sign and the paper alarm, so that the alarm hangs right below the sign. It
// is 0.35 to the left of the doorway's edge.
constexpr Vec3 BLADE_WALL{DOOR_OFFSET - 1.3F, 0, FACE};
constexpr float WASHSTAND_X = 2.3F;
constexpr Color AQUA = Color::Hex(0x6CC3BC);
// The line runs to the right and toward the front wall, inside the room, with each guest turned a
// little further than the one before.
constexpr Spot GUEST_LINE[] = {
    {{0.2F, 0, 2.1F}, -50}, {{1.1F, 0, 1.7F}, -65}, {{2.05F, 0, 1.5F}, -80}, {{3, 0, 1.4F}, -85}};

const Chamber RESTROOM{
    .name = "Restroom",
    .doorX = DOOR_OFFSET,
    .doorWidth = 1.9F,
    .floor = Pattern::Checker(IVORY, Color::Hex(0xA9D8D2), 0.42F).Turned(45),
    .walls = {.paper = Pattern::Dots(CREAM, SAND, 0.3F), .wainscot = AQUA, .wainscotHeight = 1.2F, .panelWidth = 0.55F},
    .lamps = {{-1.6F, 2.1F}, {2.2F, 3}},
};

// Cell 0 has its middle 0.75 from the left wall and cell 1 has it at 2.25, so they stand edge to
// edge and one's right partition is the next one's left. The depth is taken off so that their
// backs meet the back wall.
Vec3 CubiclePlace(int cell) {
    return {CUBICLE_SIZE.x * (cell + 0.5F) - RESTROOM.Side(), 0, RESTROOM.Back() - CUBICLE_SIZE.y};
}

std::vector<Prop> Fittings() {
    const float side = RESTROOM.Side(), back = RESTROOM.Back();
    std::vector<Prop> props{{Washstand, {WASHSTAND_X, 0, back}},
                            {Sconce, {WASHSTAND_X, 2.05F, back}},
                            {Rug({2, 0.9F}, CORAL, IVORY, IVORY), {WASHSTAND_X, 0, back - 1.25F}},
                            {HandDryer, {side, 1.5F, 4.2F}, Facing::WEST},
                            {TowelRail, {side, 1.65F, 3}, Facing::WEST},
                            {FramedPicture(Motif::Sailboat, {1, 0.75F}), {side, 1.95F, 1.5F}, Facing::WEST},
                            {FramedPicture(Motif::Lemons, {0.7F, 0.8F}), {-side, 1.95F, 1.9F}, Facing::EAST},
                            {LeafyPlant(CORAL), {side - 0.45F, 0, 0.55F}, 0, {0.4F, 1, 0.4F}},
                            {FramedPicture(Motif::Balloon, {0.8F, 0.9F}), {1.6F, 1.95F, Chamber::FRONT}, Facing::NORTH},
                            {PottedPalm(CORAL), {0.55F - side, 0, 0.7F}, 0, {0.5F, 1.2F, 0.5F}}};
    // The fixed parts go in with the props. The live cells have to use the same `CubiclePlace`, or
    // doors and toilets drift apart.
    for (int cell = 0; cell < AmenityInfo::CELL_CNT; ++cell) props.push_back({CubicleFixtures, CubiclePlace(cell)});
    return props;
}

void Shutter(MeshBuilder& b) {
    constexpr int SLATS = 12;
    // The slats share out the door's height, so they close the doorway whatever their number.
    constexpr float PITCH = DOOR_HEIGHT / SLATS;
    for (int slat = 0; slat < SLATS; ++slat) {
        // Slat 0 is the lowest, and it alone gets the warning stripes.
        const Paint paint = slat == 0 ? Paint(Pattern::Stripes(MUSTARD, NAVY, 0.14F).Turned(35))
                                      : Paint::Glow(Paint::Fade(AQUA.Shaded(0.8F), AQUA.Shaded(1.1F)), 0.3F);
        b.Block(UP * (PITCH * (slat + 0.5F)), {RESTROOM.doorWidth, PITCH, 0.06F}, paint);
    }
}

Object& AddShutter(Object& root) {
    Object& shutter = AddModel(root, "RestroomShutter", Shutter, RIGHT * RESTROOM.doorX);
    // As deep as the wall, though the slats are only 0.06 thick, so the whole opening is blocked.
    // The collider and the notice come and go with the shutter.
    shutter.Add<Collider>(
        {.shape = Shape::Box({RESTROOM.doorWidth, DOOR_HEIGHT, WALL_THICKNESS}), .center = UP * (DOOR_HEIGHT / 2)});
    AddLockNotice(shutter, {0, 1.45F, -0.05F}, "Icons/Restroom", "Restroom");
    return shutter;
}

/// Left of the door, for whoever stands before it and whoever comes along the corridor.
void AddNoPaperBubble(Object& front, RestroomObject::Setup& setup) {
    constexpr Vec2 SIZE{0.9F, 0.52F};
    Object& noPaper = front.AddChild("NoPaper");
    // The alarm and the bubble share one parent, so a single switch shows or hides both.
    AddBladeAlarm(noPaper, BLADE_WALL, "Icons/Paper");
    Object& bubble = noPaper.AddChild("Bubble", {RESTROOM.doorX - 1.65F, 1.15F, FACE - 0.08F});
    Object& ground = AddBubbleGround(AddBubbleFace(bubble, SIZE), "Ground", SIZE);
    Kit::Text(ground, "Caption", Kit::Row(12, 50), "REFILL", {.size = 40, .color = ALARM});
    Kit::Icon(ground, "Icon", Kit::At(Anchor::Center, {-66, -22}, Vec2(124)), "Icons/Paper");
    setup.noPaperCnt =
        Kit::Text(ground, "NoPaperCnt", Kit::At(Anchor::Center, {70, -22}, {140, 110}), "", {.size = 88});
    setup.noPaper = noPaper;
}

}

void Restroom(Object& root) {
    // Made first because the gates of `FillSlot` ask whether it is active. It hangs on the root
    // and not inside a gate, or it would vanish along with what it hides.
    Object& shutter = AddShutter(root);
    const auto [front, inside] = FillSlot(root, RESTROOM, shutter);
    AddNameBoard(front, "RESTROOM", {RESTROOM.doorX, 2.62F, FACE}, 1.6F);
    AddBladeSign(front, BLADE_WALL, "Icons/Restroom");
    AddProps(inside, "RestroomFittings", Fittings());
    // The washstand's prop gives no size, so its obstacle is added by hand, 0.66 deep and flush
    // with the back wall.
    AddObstacle(inside, {WASHSTAND_X, 0.45F, RESTROOM.Back() - 0.33F}, {2.4F, 0.9F, 0.66F});

    // The zone's middle is 0.65 in front of the wall. With a mat 1.2 deep, that leaves 0.05
    // between them.
    RestroomObject::Setup setup{
        .guestLines = AddPoints(root, "GuestLine", GUEST_LINE),
        .locked = shutter,
        .signs = AddAmenitySigns(front, {.wall = {RESTROOM.doorX + 1.55F, 0, FACE},
                                         .zone = {RESTROOM.doorX, 0, FACE - 0.65F},
                                         .incomeGuide = EGuideMessage::Restroom_GetMoney}),
    };
    // Goes up from 0, so a cell's index in the setup is also its place in the row.
    for (int cell = 0; cell < AmenityInfo::CELL_CNT; ++cell)
        setup.cells.emplace_back(AddCubicle(inside, CubiclePlace(cell)));
    // Fills in the warning and its count, so it has to run before the setup is moved.
    AddNoPaperBubble(front, setup);
    root.Add<RestroomObject>(std::move(setup));
}

}
