/*
 * Builds a room from its description and fits it into a slot behind a corridor wall. `FillSlot`
 * puts the shell and the furniture behind two gates, each with a test of where the eye is, so that
 * less is drawn from far off. The caller gets back the corridor side for signs and the inner gate
 * for furniture.
 */
#include "content/templates/amenities/Chamber.h"

#include "content/models/Lamps.h"
#include "content/templates/rooms/CorridorWall.h"

namespace Orvanstead::Content {
namespace {

using namespace FloorPlan;

/// Along the corridor, from the doorway. From further off, only a strip of the side wall shows through it.
constexpr float FURNITURE_RANGE = 10;
constexpr float SHELL_RANGE = 30;

void Shell(MeshBuilder& b, const Chamber& chamber) {
    const float side = chamber.Side(), back = chamber.Back(), front = Chamber::FRONT;
    const Vec3 middle = FORWARD * (chamber.size.y / 2);
    b.Floor(middle, chamber.size, chamber.floor).Ceiling(middle + UP * ROW_HEIGHT, chamber.size, LitStucco());
    DressedWall(b, {-side, front}, {-side, back}, ROW_HEIGHT, chamber.walls);
    DressedWall(b, {-side, back}, {side, back}, ROW_HEIGHT, chamber.walls);
    DressedWall(b, {side, back}, {side, front}, ROW_HEIGHT, chamber.walls);
    // This wall runs from +x to -x, so the doorway is measured from the right end: with a side of
    // 3 and a door at x = 1, it lies 2 along.
    DressedWall(b, {side, front}, {-side, front}, ROW_HEIGHT, chamber.walls,
                {{side - chamber.doorX, chamber.doorWidth, DOOR_HEIGHT}});
    for (const Vec2& lamp : chamber.lamps)
        b.Place(CeilingLight, {lamp.x, ROW_HEIGHT, lamp.y}).Lamp({lamp.x, 1.6F, lamp.y}, 4, {0.2F, 0.15F, 0.06F});
    b.Bake(0.36F, 0.55F);
}

}

void AddChamber(Object& parent, const Chamber& chamber) {
    const Vec2 size = chamber.size;
    AddGround(parent, {-size.x / 2, 0}, {size.x / 2, size.y});
    AddObstacle(parent, {0, ROW_HEIGHT / 2, size.y}, {size.x, ROW_HEIGHT, WALL_THICKNESS});
    // Centred on the walls' centre lines, so the inner faces of these boxes match `Side()`.
    for (const float x : {-size.x / 2, size.x / 2})
        AddObstacle(parent, {x, ROW_HEIGHT / 2, size.y / 2}, {WALL_THICKNESS, ROW_HEIGHT, size.y});
    AddModel(parent, chamber.name + "Shell", [chamber](MeshBuilder& b) { Shell(b, chamber); });
}

ChamberParts FillSlot(Object& slot, const Chamber& chamber, const Ref<Object>& shutter) {
    const auto seenWithin = [&](float range) {
        // The test keeps copies of the numbers and of the shutter's reference, and so does not
        // need the chamber later on.
        return [shutter, doorX = chamber.doorX, side = chamber.Side(), range](Vec3 eye) {
            if (shutter && shutter->IsActiveSelf()) return false;
            // Past the front wall, only the side walls limit the view. From the corridor it is the
            // distance along x that counts: 20 from the door, the shell is drawn but the furniture
            // is not.
            return eye.z > Chamber::FRONT ? std::abs(eye.x) < side : std::abs(eye.x - doorX) < range;
        };
    };
    const CorridorTwins wall =
        AddCorridorWall(slot, chamber.name, {.x = chamber.doorX, .size = {chamber.doorWidth, DOOR_HEIGHT}});
    AddChamber(AddGate(slot, "Shell", seenWithin(SHELL_RANGE)), chamber);
    return {wall.near, AddGate(slot, "Inside", seenWithin(FURNITURE_RANGE))};
}

}
