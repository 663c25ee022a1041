#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Math.h"

/// The measures on which the separately built places meet. The floor is at y = 0, the corridor runs along +x from
/// the origin, and the lobby lies before it. Walls are given by their centre lines.
///
///                         z
///      ┌─────────┬────────↑────────┐────────┬────────┬─────────┬────────┐
///      │ storage ▯ computer        │  101   │  103   │restroom │  105   │
///      ├─────────┤    ═══ desk ═══ ├──▯─────┼──▯─────┼──▯──────┼──▯─────┤
///                │        ·        0        corridor  → x               ▐ elevator
///         vending│        · queue  ├─────▯──┼─────▯──┼──   ────┼─────▯──┤
///                │ sofas  ·        │  102   │  104   │ lounge  │  106   │
///                └───────▯▯────────┘────────┴────────┴─────────┴────────┘
///                     forecourt
namespace Orvanstead::Content::FloorPlan {

inline constexpr float WALL_THICKNESS = 0.2F;
inline constexpr float DOOR_WIDTH = 1.4F;
inline constexpr float DOOR_HEIGHT = 2.3F;

inline constexpr float LOBBY_WEST = -12;
inline constexpr float LOBBY_EAST = 0;
inline constexpr float LOBBY_SOUTH = -7;
inline constexpr float LOBBY_NORTH = 5.5F;
inline constexpr float LOBBY_HEIGHT = 4;
inline constexpr Vec3 ENTRANCE{-5.5F, 0, LOBBY_SOUTH};
/// The middle of the desk. Guests stand on its -z side, the player on its +z side.
inline constexpr Vec3 DESK{-5.5F, 0, 2.4F};
/// The foot of the lobby's machine, which faces +x.
inline constexpr Vec3 LOBBY_VENDING_MACHINE{LOBBY_WEST + 0.55F, 0, -0.5F};

/// The storage room lies beyond the lobby's west wall, and shares its north wall.
inline constexpr float STORAGE_WEST = -16.5F;
inline constexpr float STORAGE_SOUTH = 1.5F;
inline constexpr Vec3 STORAGE_DOOR{LOBBY_WEST, 0, 3.5F};

/// A cell of the row holds a stretch of corridor and a room on either side: odd numbers at +z, even ones at -z.
inline constexpr float CELL_SIZE = 8;
inline constexpr Vec3 FIRST_CELL{CELL_SIZE / 2, 0, 0};
inline constexpr float CORRIDOR_HALF_WIDTH = 1.6F;
inline constexpr float ROOM_DEPTH = 5.4F;
inline constexpr float ROW_HEIGHT = 3;
inline constexpr int AMENITY_CELL = 2;
/// Where along x a room's door stands, from the middle of its cell. The rooms at -z are turned half round, so that
/// no two doors face each other.
inline constexpr float DOOR_OFFSET = -1.6F;

}
