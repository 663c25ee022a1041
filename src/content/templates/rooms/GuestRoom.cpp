/*
 * Puts a guest room together from its door, its interior and its mess, and hands the collected
 * parts to the room's component. The door is built first, because the interior is given a test of
 * whether that door is ajar.
 */
#include "content/templates/rooms/GuestRoom.h"

#include "content/templates/rooms/RoomDoor.h"
#include "content/templates/rooms/RoomInterior.h"
#include "content/templates/rooms/RoomMess.h"

namespace Orvanstead::Content {
namespace {

using namespace RoomPlan;

constexpr int LITTER_COUNT = 2;

/// All are in view from the doorway.
constexpr Spot LITTER_SPOTS[] = {
    {{-1.6F, 0, 2.3F}, 20}, {{-1.35F, 0, 3.5F}, 130}, {{-0.3F, 0, 1.7F}, 250}, {{0.9F, 0, 2.1F}, 70}};
/// Clear of the door's sensor, so that the door shuts behind the party.
constexpr Spot STAY_SPOTS[] = {{{-0.6F, 0, 2.55F}, 200}, {{-1.45F, 0, 3.2F}, 150}, {{0.6F, 0, 2.3F}, 250}};

void GuestRoom(Object& root, const RoomStyle& style) {
    const RoomDoorParts door = AddRoomDoor(root, style);
    // Reads the hinge itself, so the door counts as ajar until it is back at its closed rotation.
    const auto isAjar = [hinge = Ref<Object>(door.hinge)] { return hinge->LocalRotation() != NO_ROTATION; };
    const auto furniture = AddRoomMess(AddRoomInterior(root, style, isAjar), style);
    // Tips lie on the tops of the nightstand and the desk, hence the furniture's heights.
    const Spot tipSpots[] = {{style.NightstandPlace() + UP * NIGHTSTAND_SIZE.y},
                             {WRITING_DESK + Vec3(0.05F, DESK_SIZE.y, -0.55F)}};

    // Stops 0.3 m short of the cell's sides and 0.2 m short of the front and back, so whoever
    // stands in the corridor is outside it.
    root.Add<Collider>({.shape = Shape::Box({CELL_SIZE - 0.6F, ROW_HEIGHT, ROOM_DEPTH - 0.4F}),
                        .center = {0, ROW_HEIGHT / 2, ROOM_DEPTH / 2},
                        .role = ColliderRole::Trigger});
    root.Add<RoomObject>({
        .roomDoor = door.door,
        .maxTrashCnt = static_cast<int>(furniture.size()) + LITTER_COUNT,
        .trashes = furniture,
        .trashPosTrans = AddPoints(root, "TrashPos", LITTER_SPOTS),
        .tipPosTrans = AddPoints(root, "TipPos", tipSpots),
        .stayPositions = AddPoints(root, "StayPos", STAY_SPOTS),
    });
}

}

Template<RoomObject> GuestRoomTemplate(int level) {
    return {StyleOfRoom(level).name, [level](Object& root) { GuestRoom(root, StyleOfRoom(level)); }};
}

}
