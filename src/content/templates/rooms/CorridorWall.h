#pragma once

#include "content/FloorPlan.h"
#include "content/models/Walls.h"
#include "content/templates/rooms/Sightlines.h"

namespace Orvanstead::Content {

/// An opening in a slot's corridor wall. `x` is its middle, in the slot's own space.
struct Doorway {
    float x = FloorPlan::DOOR_OFFSET;
    Vec2 size{FloorPlan::DOOR_WIDTH, FloorPlan::DOOR_HEIGHT};
    Color casing = WALNUT;
};

WallStyle CorridorStyle();

/// Gives a slot its wall to the corridor: the corridor's face (at z = -0.1) with lamps and, where there is room, a
/// picture; the doorway's casing on both faces; and what stops walkers. The inner face (z = 0.1) and the floor from
/// z = 0 on are the slot's own affair. The meshes are shared under `name`. Signs belong under the near twin.
CorridorTwins AddCorridorWall(Object& slot, const std::string& name, const Doorway& doorway = {});

}
