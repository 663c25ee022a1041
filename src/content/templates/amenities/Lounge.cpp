/*
 * Furnishes the lounge, a chamber with a wide doorway and no shutter. Two lists of props, one for
 * the sofas on the right and one for the side with the vending machine, go inside the chamber,
 * while the name board and the blade sign hang on the corridor side. The root gets its
 * `LoungeObject` last, with the machine that was just added.
 */
#include "content/templates/amenities/Lounge.h"

#include "content/models/Furniture.h"
#include "content/models/Lamps.h"
#include "content/models/Pictures.h"
#include "content/models/Plants.h"
#include "content/models/Showpieces.h"
#include "content/templates/amenities/Chamber.h"
#include "content/templates/amenities/Signs.h"
#include "content/templates/amenities/VendingMachine.h"
#include "hotel/amenities/LoungeObject.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Content {
namespace {

constexpr float CORNER_X = 2;

// The size and the door's x stay at their defaults, so the doorway is in the middle and reaches
// from -2 to 2.
const Chamber LOUNGE{
    .name = "Lounge",
    .doorWidth = 4,
    .floor = Pattern::Planks(OAK),
    .walls = {.paper = Pattern::Lattice(Color::Hex(0xF8E2B4), Color::Hex(0xEFCF92), 0.36F),
              .wainscot = Color::Hex(0x3D5580)},
    .lamps = {{-1.8F, 2.6F}, {1.8F, 2.6F}},
};

// The origin is the middle of the pane. The curtains are 0.6 wider than the frame, 0.3 on either
// side.
void Window(MeshBuilder& b) {
    constexpr Vec2 SIZE{2, 1.3F};
    b.Place(PaintedView(SIZE), Vec3(0))
        .Place(WindowFrame(SIZE, IVORY, 3), Vec3(0))
        .Place(Curtains({SIZE.x + 0.6F, 1.75F}, MUSTARD), UP * 0.83F);
}

std::vector<Prop> SofaCorner() {
    // The rug, the table, the books and the cup are all placed from this point, so they move as
    // one.
    constexpr Vec3 TABLE{CORNER_X, 0, 3.45F};
    constexpr float TABLE_HEIGHT = 0.45F;
    // Taken from the chamber, so that what stands at a wall follows it when the room's size
    // changes. What stands on the floor also gives a size; the rug, the pictures and what lies on
    // the table do not.
    const float side = LOUNGE.Side(), back = LOUNGE.Back();
    return {{Window, {CORNER_X, 1.85F, back}},
            {RoundRug(1.5F, TEAL, NAVY), TABLE},
            {Sofa(CORAL, CREAM), {CORNER_X, 0, back - 0.6F}, Facing::SOUTH, {2.4F, 0.9F, 0.9F}},
            {Sofa(MUSTARD, TEAL, 1), {side - 0.65F, 0, 2.9F}, 110, {1.05F, 0.9F, 0.85F}},
            {RoundTable(0.48F, TABLE_HEIGHT), TABLE, 0, {0.8F, 0.7F, 0.8F}},
            {Books, TABLE + Vec3(0.12F, TABLE_HEIGHT, 0.08F), 25},
            {Teacup, TABLE + Vec3(-0.22F, TABLE_HEIGHT, -0.14F)},
            {FloorLamp, {side - 0.35F, 0, back - 0.45F}, 0, {0.3F, 1.8F, 0.3F}},
            {FramedPicture(Motif::Sunset, {1.4F, 0.9F}), {side, 1.9F, 2.7F}, Facing::WEST},
            {WallClock(4.1F), {3.05F, 2.1F, Chamber::FRONT}, Facing::NORTH},
            {LeafyPlant(IVORY), {side - 0.55F, 0, 0.7F}, 0, {0.5F, 1.2F, 0.5F}, 1.2F}};
}

std::vector<Prop> MachineSide() {
    // The left wall is at -side, so 0.65 - side means 0.65 into the room from it.
    const float side = LOUNGE.Side(), back = LOUNGE.Back();
    return {{PottedPalm(BRASS), {0.65F - side, 0, back - 0.65F}, 0, {0.5F, 1.2F, 0.5F}},
            {Aquarium, {0.36F - side, 0, 2.2F}, Facing::EAST, {2, 1.8F, 0.7F}},
            {Rug({1.5F, 2.6F}, Pattern::Lattice(CORAL, CREAM, 0.3F), WINE), {1.6F - side, 0, 1.75F}},
            {FramedPicture(Motif::Mountains, {0.7F, 0.9F}), {-3.05F, 1.9F, Chamber::FRONT}, Facing::NORTH},
            {Garland(3), {-side, 2.65F, 2.2F}, Facing::EAST}};
}

}

void Lounge(Object& root) {
    const auto [front, inside] = FillSlot(root, LOUNGE);
    AddNameBoard(front, "LOUNGE", {0, 2.62F, -Chamber::FRONT}, 1.4F);
    // Its x of 2.4 is 0.4 past the doorway's right edge.
    AddBladeSign(front, {2.4F, 0, -Chamber::FRONT}, "Icons/Can");
    AddProps(inside, "LoungeSofaCorner", SofaCorner());
    AddProps(inside, "LoungeMachineSide", MachineSide());
    root.Add<LoungeObject>({.vendingMachine = AddVendingMachine(inside, GlobalGameSettings::LOUNGE_VENDING_MACHINE_ID,
                                                                {-1.4F, 0, LOUNGE.Back() - 0.45F}, Facing::SOUTH)});
}

}
