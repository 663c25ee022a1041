#include "content/templates/rooms/RoomStyle.h"

#include <array>

#include "content/models/Furniture.h"
#include "content/models/Lamps.h"
#include "content/models/Plants.h"
#include "content/models/Showpieces.h"

namespace Orvanstead::Content {
namespace {

using namespace RoomPlan;

constexpr Vec3 WINDOW_CORNER{LEFT_FACE + 0.45F, 0, BACK_FACE - 0.55F};
constexpr Vec3 DOOR_CORNER{LEFT_FACE + 0.5F, 0, FRONT_FACE + 0.5F};
constexpr Vec3 DESK_END = WRITING_DESK + Vec3(0, DESK_SIZE.y, 0.55F);
constexpr Vec3 POT_SIZE{0.45F, 0.9F, 0.45F};

/// With its back to the corridor.
Prop AtFrontWall(Mesh::Recipe model, float x, Vec3 size) {
    return {std::move(model), {x, 0, FRONT_FACE + size.z / 2 + 0.04F}, Facing::NORTH, size};
}

/// The second nightstand, with its lamp.
void FlankBed(RoomStyle& style, Color lamp) {
    Vec3 place = style.NightstandPlace();
    place.x = 2 * BED.x - place.x;
    style.farProps.push_back({Nightstand(style.bed.wood), place, 0, NIGHTSTAND_SIZE});
    style.farProps.push_back({TableLamp(lamp), place + UP * NIGHTSTAND_SIZE.y});
}

RoomStyle Plain() {
    constexpr float RIGHT_FACE = 2.2F;
    RoomStyle style{
        .name = "PlainRoom",
        .level = 1,
        .rightFace = RIGHT_FACE,
        .walls = {.paper = Pattern::Dots(Color::Hex(0xF7EFD8), Color::Hex(0xE3D7B4), 0.3F),
                  .wainscot = Color::Hex(0x9CC3A5),
                  .panelWidth = 0},
        .floor = Pattern::Planks(Color::Hex(0xDDB27A)),
        .bed = {.blanket = Color::Hex(0x62A9DB)},
        .ceilingLamp = CeilingLight,
    };
    style.farProps = {
        {Rug({2.2F, 1.3F}, Pattern::Stripes(CREAM, SKY_BLUE, 0.18F), Color::Hex(0x5C93BD), CREAM), {BED.x, 0, 2.3F}},
        {Radiator, {-2.2F, 0, BACK_FACE}},
        {LeafyPlant(), WINDOW_CORNER, 0, POT_SIZE},
        {Books, DESK_END, 80},
        {FramedPicture(Motif::Lemons, {0.6F, 0.5F}, OAK), {BED.x, 1.85F, BACK_FACE}},
    };
    style.nearProps = {
        AtFrontWall(Wardrobe(OAK), 0.5F, WARDROBE_SIZE),
        {BathroomDoor(IVORY), {RIGHT_FACE, 0, 2}, Facing::WEST},
        {WallClock(2.8F), {RIGHT_FACE, 2, 3.9F}, Facing::WEST},
        {CoatRail(OAK), {LEFT_FACE, 1.75F, 1}, Facing::EAST},
    };
    FlankBed(style, MUSTARD);
    return style;
}

RoomStyle Comfortable() {
    constexpr float RIGHT_FACE = 3.1F;
    constexpr Vec3 CABINET_SIZE{1.7F, 0.7F, 0.5F};
    RoomStyle style{
        .name = "ComfortableRoom",
        .level = 2,
        .rightFace = RIGHT_FACE,
        .walls = {.paper = Pattern::Stripes(Color::Hex(0xF9D9BE), Color::Hex(0xF3C9A8)),
                  .wainscot = Color::Hex(0xF4EAD8),
                  .panelWidth = 1},
        .floor = Pattern::Planks(Color::Hex(0xA9744A)),
        .door = TEAL.Shaded(0.9F),
        .curtain = TEAL,
        .seat = MUSTARD,
        .bed = {.width = 1.7F, .wood = WALNUT, .blanket = CORAL, .accent = TEAL, .grade = 2},
        .window = {1.7F, 1.35F},
        .motif = Motif::Balloon,
        .ceilingLamp = [](MeshBuilder& b) { b.Place(RattanPendants, Vec3(0), 0, 0.65F).Lamp(UP * -0.8F, 3.2F); },
    };
    style.farProps = {
        {Rug({3.6F, 2.6F}, Pattern::Lattice(Color::Hex(0x6FB3A8), CREAM), TEAL), {BED.x, 0, 3.2F}},
        {Sofa(TEAL, MUSTARD, 1), {-2.1F, 0, BACK_FACE - 0.75F}, -12, {1.05F, 0.9F, 0.9F}},
        {FloorLamp, WINDOW_CORNER, 0, POT_SIZE},
        {FlowerVase(), DESK_END},
        {FramedPicture(Motif::Sunset, {1.2F, 0.7F}), {BED.x, 2.05F, BACK_FACE}},
        {LeafyPlant(IVORY), {RIGHT_FACE - 0.45F, 0, BACK_FACE - 0.5F}, 0, POT_SIZE},
    };
    const Prop cabinet = AtFrontWall(Cabinet(CABINET_SIZE), BED.x, CABINET_SIZE);
    style.nearProps = {
        cabinet,
        {Television, cabinet.position + UP * CABINET_SIZE.y, Facing::NORTH},
        AtFrontWall(Wardrobe(WALNUT), 2.3F, WARDROBE_SIZE),
        {BathroomDoor(IVORY), {RIGHT_FACE, 0, 2.3F}, Facing::WEST},
        {FramedPicture(Motif::Mountains, {0.7F, 0.9F}, WALNUT), {RIGHT_FACE, 1.9F, 4}, Facing::WEST},
        {CoatRail(WALNUT), {LEFT_FACE, 1.75F, 1}, Facing::EAST},
    };
    FlankBed(style, CORAL);
    return style;
}

RoomStyle Suite() {
    constexpr float RIGHT_FACE = -LEFT_FACE;
    constexpr Color MIDNIGHT = Color::Hex(0x35507F);
    constexpr Vec3 SIDE_TABLE{-2.2F, 0, BACK_FACE - 0.55F};
    RoomStyle style{
        .name = "Suite",
        .level = 3,
        .rightFace = RIGHT_FACE,
        .walls = {.paper = Pattern::Lattice(MIDNIGHT, Lerp(MIDNIGHT, BRASS, 0.35F), 0.42F),
                  .wainscot = Color::Hex(0xF6EDDC),
                  .trim = Color::Hex(0xEBC46F),
                  .panelWidth = 1.1F},
        .floor = Pattern::Checker(Color::Hex(0xF8F0E0), Color::Hex(0xE4D2B2), 0.7F).Turned(45),
        .door = WINE.Shaded(0.85F),
        .curtain = MUSTARD,
        .seat = WINE,
        .bed = {.width = 2, .wood = DARK_WOOD.Shaded(1.2F), .blanket = WINE, .accent = MUSTARD, .grade = 3},
        .window = {2, 1.45F},
        .motif = Motif::Sunset,
        .ceilingLamp = [](MeshBuilder& b) { b.Place(Chandelier, Vec3(0), 0, 0.72F).Lamp(UP * -0.8F, 3.6F); },
    };
    style.farProps = {
        {RoundRug(1.1F, Color::Hex(0xF3DDBB), WINE, IVORY), {-1.5F, 0, 2.75F}},
        {RoundTable(0.4F, 0.7F), SIDE_TABLE, 0, {0.7F, 0.7F, 0.7F}},
        {IceBucket, SIDE_TABLE + UP * 0.7F},
        {FlowerVase(IVORY), DESK_END},
        {PottedPalm(BRASS), {RIGHT_FACE - 0.75F, 0, BACK_FACE - 0.75F}, 0, POT_SIZE},
    };
    style.nearProps = {
        AtFrontWall(Fireplace, 1.4F, {2, 1.3F, 0.7F}),
        {Topiary(BRASS), DOOR_CORNER, 0, POT_SIZE},
        {Rug({2.6F, 1.5F}, Pattern::Lattice(Color::Hex(0xA9C0DD), IVORY), MIDNIGHT), {1.4F, 0, 1.9F}},
        {Sofa(TEAL, MUSTARD, 2), {RIGHT_FACE - 0.52F, 0, 2.5F}, Facing::WEST, {1.75F, 0.9F, 0.9F}},
        {SunburstMirror, {RIGHT_FACE, 1.95F, 2.5F}, Facing::WEST},
        {FloorLamp, {RIGHT_FACE - 0.45F, 0, 1.1F}, 0, POT_SIZE},
    };
    FlankBed(style, BRASS);
    return style;
}

}

Vec3 RoomStyle::NightstandPlace() const {
    return {BED.x - (bed.width + NIGHTSTAND_SIZE.x) / 2 - 0.14F, 0, BACK_FACE - NIGHTSTAND_SIZE.z / 2 - 0.05F};
}

const RoomStyle& StyleOfRoom(int level) {
    static const std::array styles{Plain(), Comfortable(), Suite()};
    return styles.at(level - 1);
}

}
