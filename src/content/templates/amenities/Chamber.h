#pragma once

#include "content/FloorPlan.h"
#include "content/models/Walls.h"
#include "content/scenes/Staging.h"

namespace Orvanstead::Content {

/// A room with one doorway. Its origin is the middle of that wall's centre line, and it lies toward +z.
struct Chamber {
    std::string name;
    /// Between the centre lines of its walls.
    Vec2 size{FloorPlan::CELL_SIZE, FloorPlan::ROOM_DEPTH};
    float doorX = 0;
    float doorWidth = FloorPlan::DOOR_WIDTH;
    Paint floor;
    WallStyle walls;
    /// Points of x and z on the ceiling.
    std::vector<Vec2> lamps;

    /// The surfaces of its walls.
    float Side() const { return (size.x - FloorPlan::WALL_THICKNESS) / 2; }
    float Back() const { return size.y - FloorPlan::WALL_THICKNESS / 2; }
    static constexpr float FRONT = FloorPlan::WALL_THICKNESS / 2;
};

/// Adds all that is seen from within but the door's casing, the ground, and what stops walkers at the three other
/// walls.
void AddChamber(Object& parent, const Chamber& chamber);

struct ChamberParts {
    /// For signs in the corridor.
    Object& front;
    /// For the furniture: drawn only from within, and from close to the doorway.
    Object& inside;
};
/// Fills a slot of the row with the chamber and its wall to the corridor. While `shutter` is active, nothing behind it
/// is drawn.
ChamberParts FillSlot(Object& slot, const Chamber& chamber, const Ref<Object>& shutter = {});

}
