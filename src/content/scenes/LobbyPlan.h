#pragma once

#include <algorithm>
#include <span>

#include "content/FloorPlan.h"
#include "platform/core/Geometry.h"

/// The measures that the lobby, its fittings and the forecourt share.
namespace Orvanstead::Content::LobbyPlan {

using namespace FloorPlan;

/// The surfaces of the walls, seen from within.
inline constexpr float WEST_FACE = LOBBY_WEST + WALL_THICKNESS / 2;
inline constexpr float EAST_FACE = LOBBY_EAST - WALL_THICKNESS / 2;
inline constexpr float SOUTH_FACE = LOBBY_SOUTH + WALL_THICKNESS / 2;
inline constexpr float NORTH_FACE = LOBBY_NORTH - WALL_THICKNESS / 2;

/// The x of the line from the street through the doors to the desk.
inline constexpr float AXIS = ENTRANCE.x;
inline constexpr Vec2 ENTRANCE_SIZE{2.4F, 2.7F};
inline constexpr Vec2 PORTAL_SIZE{2 * CORRIDOR_HALF_WIDTH - WALL_THICKNESS, 2.75F};
/// One window lies this far to either side of the doors.
inline constexpr float WINDOW_OFFSET = 3.7F;
inline constexpr Vec2 WINDOW_SIZE{2.2F, 2.1F};
inline constexpr float WINDOW_SILL = 1.05F;

/// A stretch of wall between two points of x and z on its centre line.
struct SolidWall {
    Vec2 from;
    Vec2 to;

    Vec3 Centre() const { return {(from.x + to.x) / 2, LOBBY_HEIGHT / 2, (from.y + to.y) / 2}; }
    Vec3 Size() const {
        return {std::max(to.x - from.x, WALL_THICKNESS), LOBBY_HEIGHT, std::max(to.y - from.y, WALL_THICKNESS)};
    }
};

/// The gaps between them are the three doorways.
inline constexpr SolidWall WALLS[] = {
    {{LOBBY_WEST, LOBBY_NORTH}, {LOBBY_EAST, LOBBY_NORTH}},
    {{LOBBY_WEST, LOBBY_SOUTH}, {AXIS - ENTRANCE_SIZE.x / 2, LOBBY_SOUTH}},
    {{AXIS + ENTRANCE_SIZE.x / 2, LOBBY_SOUTH}, {LOBBY_EAST, LOBBY_SOUTH}},
    {{LOBBY_WEST, LOBBY_SOUTH}, {LOBBY_WEST, STORAGE_DOOR.z - DOOR_WIDTH / 2}},
    {{LOBBY_WEST, STORAGE_DOOR.z + DOOR_WIDTH / 2}, {LOBBY_WEST, LOBBY_NORTH}},
    {{LOBBY_EAST, LOBBY_SOUTH}, {LOBBY_EAST, -PORTAL_SIZE.x / 2}},
    {{LOBBY_EAST, PORTAL_SIZE.x / 2}, {LOBBY_EAST, LOBBY_NORTH}},
};

/// The foot of the partition that keeps the corridor out of sight from the forecourt, where room 101 is switched off.
inline constexpr Vec3 PARTITION_SIZE{2.7F, 2.9F, 0.2F};
inline constexpr Vec3 PARTITION{EAST_FACE - PARTITION_SIZE.x / 2, 0, -1.9F};

inline constexpr Vec3 DESK_SIZE{4, 0.92F, 0.96F};
inline constexpr float EYE_HEIGHT = 1.6F;

/// The forecourt lies between two hedges, this far to either side of the doors. Guests come and go behind them.
inline constexpr float FACADE = LOBBY_SOUTH - WALL_THICKNESS / 2;
inline constexpr float FORECOURT_HALF_WIDTH = 7.2F;
inline constexpr float FORECOURT_SOUTH = -16.5F;
inline constexpr Vec3 ARRIVAL{AXIS, 0, -15};

/// Only the lobby has windows on the street.
inline bool SeesOutdoors(Vec3 eye) { return eye.z < LOBBY_SOUTH || (eye.x > LOBBY_WEST - 1 && eye.x < LOBBY_EAST + 3); }

/// The two windows and the doorway of the front wall, through its thickness and a little beyond every edge.
inline constexpr Bounds FRONT_OPENINGS[] = {
    {{AXIS - WINDOW_OFFSET - WINDOW_SIZE.x / 2 - 0.05F, WINDOW_SILL - 0.05F, LOBBY_SOUTH - 0.15F},
     {AXIS - WINDOW_OFFSET + WINDOW_SIZE.x / 2 + 0.05F, WINDOW_SILL + WINDOW_SIZE.y + 0.05F, LOBBY_SOUTH + 0.15F}},
    {{AXIS - ENTRANCE_SIZE.x / 2 - 0.05F, 0, LOBBY_SOUTH - 0.15F},
     {AXIS + ENTRANCE_SIZE.x / 2 + 0.05F, ENTRANCE_SIZE.y + 0.05F, LOBBY_SOUTH + 0.15F}},
    {{AXIS + WINDOW_OFFSET - WINDOW_SIZE.x / 2 - 0.05F, WINDOW_SILL - 0.05F, LOBBY_SOUTH - 0.15F},
     {AXIS + WINDOW_OFFSET + WINDOW_SIZE.x / 2 + 0.05F, WINDOW_SILL + WINDOW_SIZE.y + 0.05F, LOBBY_SOUTH + 0.15F}},
};

/// From within, the outdoors shows only through the front wall.
inline std::span<const Bounds> OutdoorsOpenings(Vec3 eye) {
    return eye.z > SOUTH_FACE ? std::span(FRONT_OPENINGS) : std::span<const Bounds>();
}

}
