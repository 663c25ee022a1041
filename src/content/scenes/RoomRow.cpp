/*
 * Prepares the row of rooms without building its cells: it stores a cell template, the first
 * cell's position and the cell size in the setup from which RoomManager is made later. The
 * elevator's manager, by contrast, is created here straight away. It also dresses the portal
 * between lobby and corridor.
 */
#include "content/scenes/RoomRow.h"

#include "content/models/Strokes.h"
#include "content/people/People.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/SceneParts.h"
#include "content/templates/amenities/Lounge.h"
#include "content/templates/amenities/Restroom.h"
#include "content/templates/rooms/Corridor.h"
#include "content/templates/rooms/ElevatorHall.h"
#include "content/templates/rooms/GuestRoom.h"
#include "content/templates/rooms/RoomMess.h"
#include "content/templates/rooms/Sightlines.h"
#include "hotel/elevator/ElevatorManager.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomGroup.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

// The rooms lie on either side of the corridor's centre line. The right one is turned by 180
// degrees, so that forward leads away from the corridor in both.
void BuildCell(Object& cell) {
    AddCorridor(cell);
    cell.Add<RoomGroup>({
        .roomPrefabs = {GuestRoomTemplate(1), GuestRoomTemplate(2), GuestRoomTemplate(3)},
        .roomLeft = AddPoint(cell, "RoomLeft", FORWARD * CORRIDOR_HALF_WIDTH).Add<Room>(),
        .roomRight = AddPoint(cell, "RoomRight", FORWARD * -CORRIDOR_HALF_WIDTH, 180).Add<Room>(),
        .restroomPrefab = {"Restroom", Restroom},
        .loungePrefab = {"Lounge", Lounge},
    });
}

/// The corridor is higher than the portal that leads into it.
void PortalLintel(MeshBuilder& b) {
    // Fills exactly the gap between the portal's top and the corridor's ceiling. Were ROW_HEIGHT
    // 3, the block would be 0.25 high and centred at 2.875; the row must stay higher than the
    // portal.
    const float height = ROW_HEIGHT - PORTAL_SIZE.y;
    b.Block(UP * (ROW_HEIGHT - height / 2), {PORTAL_SIZE.x, height, 0.1F}, WALNUT);
}

/// Fills the portal while the lobby is not drawn.
void DistantLobby(MeshBuilder& b) {
    FlatRect(b, UP * (PORTAL_SIZE.y / 2), PORTAL_SIZE, Paint::Fade(SAND, CREAM));
    // A band from 0.7 to 1.4, set 0.05 in front of the backdrop so that the two do not flicker.
    FlatRect(b, {0, 1.05F, -0.05F}, {PORTAL_SIZE.x, 0.7F}, TEAL);
}

}

void BuildRoomRow(Object& root, SceneParts& parts) {
    Object& row = root.AddChild("RoomRow");
    AddModel(row, "PortalLintel", PortalLintel, {LOBBY_EAST + 0.05F, 0, 0}, Facing::EAST);
    AddModel(AddGate(row, "Distance", std::not_fn(SeesLobby)), "DistantLobby", DistantLobby, Vec3(0), Facing::EAST);
    // These fields are only collected here; MainScene moves them into RoomManager once all
    // builders have run.
    parts.rooms.roomGroupParent = row;
    parts.rooms.roomGroupRoot = row.AddChild("FirstCell", FIRST_CELL);
    parts.rooms.roomGroupPrefab = {"RoomGroup", BuildCell};
    parts.rooms.roomGroupCellSize = CELL_SIZE;
    parts.rooms.trashPrefabs = RoomLitterTemplates();
    parts.rooms.tipPrefabs = {TipTemplate()};

    parts.main.elevatorWallPosition = AddElevatorWall(root);
    parts.main.elevatorManager = root.AddChild("ElevatorManager")
                                     .Add<ElevatorManager>({.elevatorPrefab = ElevatorTemplate(),
                                                            .elevatorGuestPrefabs = ElevatorGuestTemplates()});
}

}
