#include "content/templates/rooms/RoomInterior.h"

#include "content/models/Furniture.h"
#include "content/templates/rooms/Sightlines.h"

namespace Orvanstead::Content {
namespace {

using namespace RoomPlan;

constexpr float WINDOW_X = -2.2F;
constexpr float WINDOW_SILL = 1.1F;
/// From further along the corridor, an open door shows no more than a strip of wall and floor.
constexpr float FURNISHED_VIEW = 8;
constexpr float SHADOW_HEIGHT = 0.016F;
constexpr PropShadow FURNITURE_SHADOW{.height = SHADOW_HEIGHT, .spill = 0.35F, .strength = 0.32F};
constexpr Color CEILING = Color::Hex(0xFBEFD8);

Vec3 Middle(const RoomStyle& style) { return {(LEFT_FACE + style.rightFace) / 2, 0, BACK_FACE / 2}; }
Vec2 Area(const RoomStyle& style) { return {style.rightFace - LEFT_FACE, BACK_FACE}; }

std::vector<Prop> FarProps(const RoomStyle& style) {
    std::vector<Prop> props = style.farProps;
    props.push_back({Table(DESK_SIZE, style.bed.wood), WRITING_DESK, Facing::EAST, DESK_SIZE});
    props.push_back({Nightstand(style.bed.wood), style.NightstandPlace(), 0, NIGHTSTAND_SIZE});
    return props;
}

void Window(MeshBuilder& b, const RoomStyle& style) {
    const Vec3 centre{WINDOW_X, WINDOW_SILL + style.window.y / 2, BACK_FACE};
    const float rod = WINDOW_SILL + style.window.y + 0.18F;
    b.Place(PaintedView(style.window), centre)
        .Place(WindowFrame(style.window, IVORY, style.level == 3 ? 3 : 2), centre)
        .Place(Curtains({style.window.x + 0.6F, style.level == 1 ? 1.6F : rod - 0.2F}, style.curtain),
               {WINDOW_X, rod, BACK_FACE - 0.06F})
        .Lamp(centre - FORWARD, 2.6F, {0.16F, 0.17F, 0.16F});
}

void PaintRoom(MeshBuilder& b, const RoomStyle& style) {
    const float right = style.rightFace;
    PaintFarSide(b, style);
    DressedWall(b, {right, BACK_FACE}, {right, FRONT_FACE}, ROW_HEIGHT, style.walls);
    DressedWall(b, {right, FRONT_FACE}, {LEFT_FACE, FRONT_FACE}, ROW_HEIGHT, style.walls,
                {{right - DOOR_OFFSET, DOOR_WIDTH, DOOR_HEIGHT}});
    PaintProps(b, style.nearProps, FURNITURE_SHADOW);
    b.Ceiling(Middle(style) + UP * ROW_HEIGHT, Area(style), Paint::Glow(CEILING, 0.55F))
        .Place(style.ceilingLamp, {-0.6F, ROW_HEIGHT, 2.1F})
        .Bake(0.32F, 0.6F);
}

void PaintBareRoom(MeshBuilder& b, const RoomStyle& style) {
    const Vec2 corners[] = {
        {LEFT_FACE, FRONT_FACE}, {LEFT_FACE, BACK_FACE}, {style.rightFace, BACK_FACE}, {style.rightFace, FRONT_FACE}};
    for (size_t i = 0; i + 1 < std::size(corners); ++i) {
        b.Wall(corners[i], corners[i + 1], 0, style.walls.wainscotHeight, style.walls.wainscot)
            .Wall(corners[i], corners[i + 1], style.walls.wainscotHeight, ROW_HEIGHT, style.walls.paper);
    }
    b.Floor(Middle(style), Area(style), style.floor).Ceiling(Middle(style) + UP * ROW_HEIGHT, Area(style), CEILING);
}

/// Props stand square to the walls, or nearly, so their boxes need no objects of their own.
void AddObstacles(Object& root, const std::vector<Prop>& props) {
    for (const Prop& prop : props) {
        if (prop.size == Vec3(0)) continue;
        const bool isSideways = std::abs(std::sin(Radians(prop.yaw))) > 0.5F;
        const Vec3 size = isSideways ? Vec3(prop.size.z, prop.size.y, prop.size.x) : prop.size;
        AddObstacle(root, prop.position + UP * (size.y / 2), size);
    }
}

void AddSolids(Object& root, const RoomStyle& style) {
    AddGround(root, {-CELL_SIZE / 2, 0}, {style.rightFace, ROOM_DEPTH});
    for (const float x : {LEFT_FACE - WALL_THICKNESS / 2, style.rightFace + WALL_THICKNESS / 2})
        AddObstacle(root, {x, ROW_HEIGHT / 2, ROOM_DEPTH / 2}, {WALL_THICKNESS, ROW_HEIGHT, ROOM_DEPTH});
    AddObstacle(root, {0, ROW_HEIGHT / 2, ROOM_DEPTH}, {CELL_SIZE, ROW_HEIGHT, WALL_THICKNESS});
    AddObstacles(root, FarProps(style));
    AddObstacles(root, style.nearProps);
}

bool IsInside(Vec3 eye) { return eye.z > -WALL_THICKNESS && std::abs(eye.x) < CELL_SIZE / 2; }
bool IsNearDoor(Vec3 eye) { return eye.z < 0 && std::abs(eye.x - DOOR_OFFSET) < FURNISHED_VIEW; }

}

void PaintFarSide(MeshBuilder& b, const RoomStyle& style, float front) {
    b.Floor(Middle(style) + FORWARD * (front / 2), Area(style) - Vec2(0, front), style.floor)
        .Shadow(BED + UP * SHADOW_HEIGHT, Vec2(style.bed.width, BedStyle::LENGTH) + 0.5F, 0.42F)
        .Shadow(CHAIR + UP * SHADOW_HEIGHT, Vec2(0.9F), 0.2F);
    DressedWall(b, {LEFT_FACE, std::max(front, FRONT_FACE)}, {LEFT_FACE, BACK_FACE}, ROW_HEIGHT, style.walls);
    DressedWall(b, {LEFT_FACE, BACK_FACE}, {style.rightFace, BACK_FACE}, ROW_HEIGHT, style.walls);
    Window(b, style);
    PaintProps(b, FarProps(style), FURNITURE_SHADOW);
}

Object& AddRoomInterior(Object& root, const RoomStyle& style, std::function<bool()> isDoorAjar) {
    AddSolids(root.AddChild("Solids"), style);
    Object& glimpse =
        AddGate(root, "Glimpse", [isDoorAjar](Vec3 eye) { return isDoorAjar() && !IsInside(eye) && !IsNearDoor(eye); });
    AddModel(glimpse, style.name + "Bare", [&style](MeshBuilder& b) { PaintBareRoom(b, style); });

    Object& interior = AddGate(root, "Interior",
                               [isDoorAjar](Vec3 eye) { return IsInside(eye) || (IsNearDoor(eye) && isDoorAjar()); });
    AddModel(interior, style.name, [&style](MeshBuilder& b) { PaintRoom(b, style); });
    return interior;
}

}
