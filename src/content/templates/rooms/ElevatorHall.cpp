/*
 * Builds the end of the corridor in two parts: the fixed wall with its ground, solids and waiting
 * points, and a template for the elevator with its doors, car and trash can. Both parts use the
 * same gate, so they are drawn under the same condition. The meshes are modelled facing -z and
 * turned toward the lobby, whereas solids and points are placed directly in the wall's own axes,
 * with x running into the car. One animated amount drives both doors and the car's visibility.
 */
#include "content/templates/rooms/ElevatorHall.h"

#include "content/models/Lamps.h"
#include "content/models/Strokes.h"
#include "content/scenes/Staging.h"
#include "content/templates/TrashCan.h"
#include "content/templates/rooms/CorridorWall.h"
#include "platform/animation/Animator.h"
#include "platform/render/DrawGate.h"

namespace Orvanstead::Content {
namespace {

using namespace FloorPlan;

constexpr float HALF_WIDTH = CORRIDOR_HALF_WIDTH - WALL_THICKNESS / 2;
constexpr Vec2 OPENING{1.5F, 2.15F};
/// Across, up and deep. It begins at the wall's centre line.
constexpr Vec3 CAR{2.3F, 2.5F, 2.3F};
constexpr float DOOR_SECONDS = 1;
constexpr int LINE_LENGTH = 4;
constexpr float LINE_SPACING = 0.85F;

/// The meshes here are modelled facing -z, and then turned toward the lobby.
Object& AddFacingCorridor(Object& parent, const std::string& name, Mesh::Recipe recipe) {
    // After the turn a model's +z runs along the parent's +x, into the car, and its +x runs along
    // the parent's -z.
    return AddModel(parent, name, std::move(recipe), Vec3(0), Facing::WEST);
}

void FloorDial(MeshBuilder& b) {
    const auto halfRound = [&](float radius, float z, const Paint& paint) {
        std::vector<Vec2> outline;
        // Eleven points, 18 degrees apart, run from the left end over the top to the right end.
        // Point 5 stands at 90 degrees, straight above the middle.
        for (int i = 0; i <= 10; ++i)
            outline.emplace_back(-radius * std::cos(Radians(18.0F * i)), radius * std::sin(Radians(18.0F * i)));
        Flat(b, {0, 0, z}, outline, paint);
    };
    halfRound(0.38F, -0.04F, BRASS);
    halfRound(0.33F, -0.045F, NAVY);
    // Each light is drawn straight up in a frame turned about the dial's middle. Five lights 34
    // degrees apart span 136 degrees. The last one is lit in coral and the needle points at it.
    InRow(5, 34, [&](float angle, int i) {
        b.Push({0, 0, -0.05F}, {0, 0, angle});
        FlatRound(b, UP * 0.26F, 0.03F, Paint::Glow(i == 4 ? CORAL : LAMPLIGHT), 8);
        if (i == 4) Flat(b, Vec3(0), {{-0.025F, 0}, {0, 0.21F}, {0.025F, 0}}, BRASS);
        b.Pop();
    });
}

void CallButtons(MeshBuilder& b) {
    Raised(b, Vec3(0), {0.17F, 0.34F}, 0.02F, BRASS);
    // The arrows list their corners in the same turning sense, clockwise as seen from -z, like the
    // other outlines here.
    Flat(b, {0, 0.03F, -0.024F}, {{-0.045F, 0}, {0, 0.08F}, {0.045F, 0}}, Paint::Glow(IVORY));
    Flat(b, {0, -0.03F, -0.024F}, {{0.045F, 0}, {0, -0.08F}, {-0.045F, 0}}, NAVY);
}

void EndWall(MeshBuilder& b) {
    WallStyle style = CorridorStyle();
    style.paper = Pattern::Stripes(TEAL, TEAL.Shaded(0.92F), 0.14F);
    // Moves the frame to the wall's corridor face, so that everything up to the matching pop can
    // be placed at z = 0.
    b.Push(FORWARD * (-WALL_THICKNESS / 2));
    DressedWall(b, {-HALF_WIDTH, 0}, {HALF_WIDTH, 0}, ROW_HEIGHT, style, {{HALF_WIDTH, OPENING.x, OPENING.y}});
    b.Place(DoorCasing(OPENING, BRASS, 0.07F), Vec3(0))
        .Place(FloorDial, UP * (OPENING.y + 0.21F))
        .Place(CallButtons, {-1.12F, 1.3F, 0})
        .Mirrored([&] {
            b.Place(Sconce, {1.17F, 1.95F, 0});
        })
        .Pop()
        .Bake(0.3F, 0.5F);
}

void Car(MeshBuilder& b) {
    const WallStyle style{.paper = Pattern::Lattice(SAND, BRASS, 0.3F), .wainscot = WALNUT, .trim = BRASS};
    const float side = CAR.x / 2;
    // The walls go round from the left by the back to the right, and this order turns their faces
    // inward. The front stays open for the doors.
    DressedWall(b, {-side, 0}, {-side, CAR.z}, CAR.y, style);
    DressedWall(b, {-side, CAR.z}, {side, CAR.z}, CAR.y, style);
    DressedWall(b, {side, CAR.z}, {side, 0}, CAR.y, style);
    const Vec3 mirror{0, 1.65F, CAR.z - 0.01F};
    FlatRect(b, mirror, {1.3F, 0.9F}, Paint::Glow(Paint::Fade(SKY_BLUE, IVORY), 0.6F));
    Frame(b, mirror, {1.3F, 0.9F}, 0.06F, 0.03F, BRASS);
    b.Floor({0, 0, CAR.z / 2}, {CAR.x, CAR.z}, Pattern::Checker(CREAM, NAVY, 0.33F).Turned(45))
        .Ceiling({0, CAR.y, CAR.z / 2}, {CAR.x, CAR.z}, Paint::Glow(CREAM, 0.6F))
        .Place(CeilingLight, {0, CAR.y, CAR.z / 2})
        .Bake(0.3F, 0.6F);
}

/// Runs from the middle of the opening toward +x, or toward -x.
Mesh::Recipe SlidingDoor(float side) {
    return [=](MeshBuilder& b) {
        // Each door covers half of the opening, 0.75 m.
        const Vec2 size{OPENING.x / 2, OPENING.y};
        const Vec3 middle{side * size.x / 2, size.y / 2, 0};
        b.Block(middle, {size, 0.05F}, Paint::Glow(Paint::Fade(Color::Hex(0xE8BE66), Color::Hex(0xFFE9B0)), 0.6F));
        // A dark line along the edge where the doors meet. It and the ornaments lie a few
        // millimetres apart in depth, in front of the door's face at -0.025, so that they do not
        // flicker.
        FlatRect(b, {side * 0.006F, middle.y, -0.027F}, {0.012F, size.y}, DARK_WOOD);
        Frame(b, middle + Vec3(0, 0, -0.026F), size - 0.24F, 0.03F, 0.004F, WALNUT);
        Flat(b, middle + Vec3(0, 0.2F, -0.028F), {{0, 0.42F}, {0.17F, 0}, {0, -0.42F}, {-0.17F, 0}}, TEAL);
        FlatStar(b, middle + Vec3(0, 0.2F, -0.031F), 0.09F, CREAM);
    };
}

void AddSolids(Object& wall) {
    AddGround(wall, {0, -CAR.x / 2}, {CAR.z, CAR.x / 2});
    // The width of wall beside the opening. Each box is centred at 0.75 + jamb / 2 from the middle
    // and so runs from the opening's edge to the corridor's half width.
    const float jamb = CORRIDOR_HALF_WIDTH - OPENING.x / 2;
    for (const float side : {-1.0F, 1.0F})
        AddObstacle(wall, {0, ROW_HEIGHT / 2, side * (OPENING.x + jamb) / 2}, {WALL_THICKNESS, ROW_HEIGHT, jamb});
    // The car is for guests: this stops the player alone.
    wall.Add<Collider>({.shape = Shape::Box({WALL_THICKNESS, ROW_HEIGHT, OPENING.x}), .center = UP * (ROW_HEIGHT / 2)});
}

void AddRowEndGate(Object& object) {
    // The position is read at each check through the reference, so the gate also holds for an
    // object placed after it was built.
    object.Add<DrawGate>(
        {[place = Ref<Object>(object)](Vec3 eye) { return SeesCorridorAt(eye, place->Position().x + CELL_SIZE / 2); }});
}

void BuildElevator(Object& root) {
    AddRowEndGate(root);
    const Ref<Object> left = AddFacingCorridor(root, "ElevatorDoorLeft", SlidingDoor(-1));
    const Ref<Object> right = AddFacingCorridor(root, "ElevatorDoorRight", SlidingDoor(1));
    const Ref<Object> car = AddFacingCorridor(root, "ElevatorCar", Car);
    // Matches the closed pose, so the car is not drawn behind shut doors.
    car->SetActive(false);
    const auto slide = [=](float amount) {
        // At full amount a door has moved 0.75 - 0.04 = 0.71 m and still shows a 4 cm edge in the
        // opening. The left door goes toward +z because of the turn, and the right one mirrors it.
        left->SetLocalPosition(FORWARD * (OPENING.x / 2 - 0.04F) * amount);
        right->SetLocalPosition(-left->LocalPosition());
        // The car appears as soon as the doors begin to part and goes once they are fully shut.
        car->SetActive(amount > 0);
    };
    root.Add<Elevator>({
        .animator = root.Add<Animator>().AddSwitch({.parameter = "IsOpen",
                                                    .duration = DOOR_SECONDS,
                                                    .pose = slide,
                                                    .onEvent = "AnimEvent_AfterOpenDoor",
                                                    .offEvent = "AnimEvent_AfterCloseDoor"}),
        .trashCan = AddTrashCan(root, {-0.62F, 0, -1.14F}, Facing::WEST),
    });
}

}

// Stands one cell to the right of the parent's origin.
ElevatorWallPosition& AddElevatorWall(Object& parent) {
    Object& wall = parent.AddChild("ElevatorWall", RIGHT * CELL_SIZE);
    AddRowEndGate(wall);
    AddFacingCorridor(wall, "EndWall", EndWall);
    AddSolids(wall);

    ElevatorWallPosition::Setup setup{.staffPatrollerPos = AddPoint(wall, "StaffPatrollerPos", {-4, 0, -0.6F}, -90)};
    // The line starts at the doors and runs back into the corridor: x is -1.1, -1.95, -2.8 and
    // -3.65.
    for (int i = 0; i < LINE_LENGTH; ++i)
        setup.elevatorLines.emplace_back(AddPoint(wall, "ElevatorLine", {-1.1F - LINE_SPACING * i, 0, 0.95F}, 90));
    // The back row of the car comes first in the list, then the front row. The four places face
    // out toward the corridor.
    for (const float x : {1.7F, 0.85F}) {
        for (const float z : {0.45F, -0.45F})
            setup.elevatorInnerPoses.emplace_back(AddPoint(wall, "InnerPos", {x, 0, z}, -90));
    }
    return wall.Add<ElevatorWallPosition>(std::move(setup));
}

Template<Elevator> ElevatorTemplate() { return {"Elevator", BuildElevator}; }

}
