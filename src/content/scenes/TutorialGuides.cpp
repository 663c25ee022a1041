/*
 * Draws the tutorial's signposts: a bouncing marker at the desk, and lines of moving arrows that
 * each end in a ring. A route is a list of corner points, and its order is the way the arrows run,
 * so the way back is the same list reversed. Each route becomes one mesh under its own name, with
 * a scrolling arrow texture on it. Marker and lines start inactive and are handed to the tutorial
 * manager.
 */
#include "content/scenes/TutorialGuides.h"

#include "content/models/Materials.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Staging.h"
#include "content/templates/Effects.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/render/DrawGate.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "state/tutorial/TutorialManager.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;
/// Points of x and z.
using Route = std::vector<Vec2>;

constexpr Color GUIDE = Color::Hex(0xFFD23F);
constexpr float LINE_HEIGHT = 0.035F;
constexpr float ARROW_SPACING = 0.55F;
constexpr float GOAL_RADIUS = 0.42F;

// Stops 0.6 short of the corridor's wall, in front of the door. Here and in the points below, the
// y of a Vec2 holds a z.
constexpr Vec2 DoorOfCell(int cell) {
    return {FIRST_CELL.x + CELL_SIZE * cell + DOOR_OFFSET, CORRIDOR_HALF_WIDTH - 0.6F};
}

constexpr Vec2 FIRST_ROOM = DoorOfCell(0);
constexpr Vec2 RESTROOM = DoorOfCell(AMENITY_CELL);
constexpr Vec2 CUBICLES{RESTROOM.x, CORRIDOR_HALF_WIDTH + 1.7F};
constexpr Vec2 MACHINE{LOBBY_VENDING_MACHINE.x + 1.8F, LOBBY_VENDING_MACHINE.z};
constexpr Vec2 STORAGE{STORAGE_DOOR.x - 1.9F, STORAGE_DOOR.z};
// Takes its x from the machine and its z from the storage door, so the legs on either side of it
// run straight along an axis.
constexpr Vec2 BEFORE_STORAGE{MACHINE.x, STORAGE_DOOR.z};
/// The line along the corridor, clear of the doors on its north side.
constexpr float LANE = -0.4F;

// Steps sideways past the desk before heading for the corridor, since a straight line would not go
// round it.
Route FromDeskTo(Vec2 door) {
    return {{AXIS, DESK.z + 1.1F}, {AXIS + 2.7F, DESK.z + 1.1F}, {AXIS + 2.7F, LANE}, {door.x, LANE}, door};
}
Route Reversed(const Route& route) { return {route.rbegin(), route.rend()}; }

std::shared_ptr<Material> MovingArrows() {
    // The picture is made once and shared by the lines, while each call returns a new material. It
    // must repeat, because scrolling carries the texture coordinates past its edge. Should the
    // drawing fail, an empty bitmap stands in.
    static const Sprite ARROW = Sprite::Painted(
        Vec2(64),
        [] {
            return Bitmap::FromSvg(
                       "<svg width='64' height='64'><g fill='none' stroke-linecap='round' stroke-linejoin='round'>"
                       "<path d='M13 43L32 21L51 43' stroke='#24324A' stroke-width='24'/>"
                       "<path d='M13 43L32 21L51 43' stroke='#FFD23F' stroke-width='15'/></g></svg>",
                       128)
                .value_or(Bitmap());
        },
        {}, {.repeat = true, .mipmaps = true});
    return Material::Create({.texture = ARROW, .scroll = {0, -1.5F}, .transparent = true, .unlit = true});
}

/// One quad for each arrow, since the texture fills each quad once.
void Line(MeshBuilder& b, const Route& route) {
    for (size_t leg = 1; leg < route.size(); ++leg) {
        const Vec2& from = route[leg - 1];
        const Vec2 run = route[leg] - from;
        // The last leg stops at the rim of the goal ring, and the others 0.2 before the corner so
        // that arrows of two legs don't overlap. A leg has to be longer than what is cut off, or
        // its length turns negative.
        const float length = Length(run) - (leg + 1 == route.size() ? GOAL_RADIUS : 0.2F);
        // Rounds to whole arrows and then stretches them to fit. A last leg of 3 leaves 2.58,
        // which is 4.69 spacings, so five arrows of 0.516 each.
        const int arrows = std::max(1, static_cast<int>(std::lround(length / ARROW_SPACING)));
        // With x first, atan2 gives 0 for a leg along +z and 90 degrees for one along +x, which
        // matches the yaw used for objects.
        b.Push({from.x, LINE_HEIGHT, from.y}, {0, Degrees(std::atan2(run.x, run.y)), 0});
        for (int i = 0; i < arrows; ++i)
            b.Floor(FORWARD * (length * (i + 0.5F) / arrows), {0.56F, length / arrows}, Color::White());
        b.Pop();
    }
}

void GoalRing(MeshBuilder& b) {
    // The dark ring spans radii 0.30 to 0.42 and the bright one 0.32 to 0.40, just above it, which
    // leaves a dark border of 0.02 on both sides.
    b.Lathe(UP * LINE_HEIGHT, {{GOAL_RADIUS, 0}, {GOAL_RADIUS - 0.12F, 0}}, Paint::Glow(NAVY), 24)
        .Lathe(UP * (LINE_HEIGHT + 0.004F), {{GOAL_RADIUS - 0.02F, 0}, {GOAL_RADIUS - 0.1F, 0}}, Paint::Glow(GUIDE),
               24);
}

void DownArrow(MeshBuilder& b) {
    // The profile, as radius and height, starts at the tip, so the arrow's origin is the point it
    // touches.
    b.Lathe(Vec3(0), {{0, 0}, {0.4F, 0.48F}, {0.17F, 0.48F}, {0.17F, 0.9F}, {0, 0.9F}},
            Paint::Glow(Paint::Fade(Color::Hex(0xFF9A2E), GUIDE), 0.8F), 10);
}

Object& AddLine(Object& guides, const std::string& name, const Route& route) {
    Object& line = guides.AddChild(name);
    line.SetActive(false);
    // Routes differ, so each line needs a name of its own for its mesh; the goal ring is the same
    // for all and shares one. The route must not be empty, as its last point places the ring.
    line.Add<MeshRenderer>(
        {.mesh = Mesh::Shared(name, [route](MeshBuilder& b) { Line(b, route); }), .material = MovingArrows()});
    AddTwinkle(AddModel(line, "GuideGoal", GoalRing, {route.back().x, 0, route.back().y}), UP * 0.3F, Vec3(0.6F));
    return line;
}

/// One arrow over either end of the desk: the queue hides neither, and the two cannot be taken to mean a guest.
Object& AddDeskMarker(Object& guides) {
    constexpr float REACHED = 2;
    Object& marker = guides.AddChild("FrontDeskMarker", DESK + Vec3(0, 1.25F, -0.3F));
    marker.SetActive(false);
    // Hides the arrows once the eye is on the far side of the desk and within 2 of its middle,
    // when the player has arrived.
    marker.Add<DrawGate>({.isOpen = [](Vec3 eye) { return eye.z < DESK.z || std::abs(eye.x - DESK.x) > REACHED; }});
    const Ref<Object> arrows = marker.AddChild("Arrows");
    for (const float x : {-1.2F, 1.2F}) {
        auto& outline = AddModel(*arrows, "MarkerArrow", DownArrow, RIGHT * x).Add<Outline>();
        outline.SetColor(NAVY);
        outline.SetEnabled(true);
    }
    const auto bounce = [arrows](const Playhead& at) {
        // Half a sine wave: 0 at the start, 0.2 halfway and 0 at the end, so the loop has no jump.
        // It moves the inner object and leaves the marker in its place.
        arrows->SetLocalPosition(UP * 0.2F * std::sin(PI * at.progress));
    };
    marker.Add<AnimationPlayer>({.clip = {.length = 0.8F, .loop = true, .pose = bounce}, .playsAutomatically = true});
    return marker;
}

}

void BuildTutorialGuides(Object& root, SceneParts& parts) {
    // The middle point is the corner: first along z to the machine's level, then along x.
    const Route roomToMachine{FIRST_ROOM, {FIRST_ROOM.x, MACHINE.y}, MACHINE};
    const Route machineToStorage{MACHINE, BEFORE_STORAGE, STORAGE};
    const Route restroomToStorage{CUBICLES, {RESTROOM.x, LANE}, {AXIS - 2.5F, LANE}, BEFORE_STORAGE, STORAGE};

    Object& guides = root.AddChild("Tutorial");
    parts.main.tutorialManager = guides.Add<TutorialManager>({
        .frontDeskTutorialObj = AddDeskMarker(guides),
        .guestRoomGuideLine = AddLine(guides, "LineToGuestRoom", FromDeskTo(FIRST_ROOM)),
        .expandVendingMachineGuideLine = AddLine(guides, "LineToBuyMachine", roomToMachine),
        .chargeVendingMachineGuideLine_StorageRoom = AddLine(guides, "LineToCans", machineToStorage),
        .chargeVendingMachineGuideLine_Fill = AddLine(guides, "LineToFillMachine", Reversed(machineToStorage)),
        .expandRestroomGuideLine = AddLine(guides, "LineToBuyRestroom", FromDeskTo(RESTROOM)),
        .chargeRestroomGuideLine_StorageRoom = AddLine(guides, "LineToPaper", restroomToStorage),
        .chargeRestroomGuideLine_Fill = AddLine(guides, "LineToFillRestroom", Reversed(restroomToStorage)),
    });
}

}
