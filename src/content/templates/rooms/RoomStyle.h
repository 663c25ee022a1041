#pragma once

#include "content/FloorPlan.h"
#include "content/models/Bedroom.h"
#include "content/models/Pictures.h"
#include "content/models/Walls.h"
#include "content/scenes/Staging.h"

namespace Orvanstead::Content {

/// What the three levels of a guest room share, in the slot's own space. An upgrade only ever moves a wall outward and
/// keeps the middle of the floor free, so it never shuts in whoever is there.
namespace RoomPlan {

using namespace FloorPlan;

/// The surfaces of the walls, seen from the doorway. The right one depends on the level.
inline constexpr float LEFT_FACE = (WALL_THICKNESS - CELL_SIZE) / 2;
inline constexpr float FRONT_FACE = WALL_THICKNESS / 2;
inline constexpr float BACK_FACE = ROOM_DEPTH - WALL_THICKNESS / 2;

inline constexpr Vec3 BED{0.5F, 0, BACK_FACE - BedStyle::LENGTH / 2 - 0.04F};
inline constexpr Vec3 DESK_SIZE{1.7F, 0.78F, 0.62F};
inline constexpr Vec3 WRITING_DESK{LEFT_FACE + DESK_SIZE.z / 2 + 0.04F, 0, 3};
inline constexpr Vec3 CHAIR = WRITING_DESK + Vec3(0.75F, 0, 0.3F);
inline constexpr Vec3 PICTURE{LEFT_FACE, 1.9F, WRITING_DESK.z};

}

struct RoomStyle {
    /// Begins the names of its meshes.
    std::string name;
    int level = 1;
    float rightFace = 0;
    WallStyle walls;
    Paint floor = OAK;
    Color door = OAK;
    Color curtain = MUSTARD;
    Color seat = TEAL;
    BedStyle bed;
    Vec2 window{1.4F, 1.2F};
    Motif motif = Motif::Sailboat;
    Mesh::Recipe ceilingLamp;
    /// What the level adds to bed, desk and window: along the back and the left wall, which the shop's pictures show,
    /// and along the other two.
    std::vector<Prop> farProps;
    std::vector<Prop> nearProps;

    /// The foot of the nightstand on the door's side of the bed.
    Vec3 NightstandPlace() const;
};

/// For levels 1 to 3.
const RoomStyle& StyleOfRoom(int level);

}
