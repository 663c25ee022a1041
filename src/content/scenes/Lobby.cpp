/*
 * Assembles the hall: its light, ground and wall obstacles, one interior per theme, the guests'
 * queue and the staff's patrol points. What does not depend on the theme hangs from the hall
 * itself, so it stays in force whichever interior is shown. BuildLobby hands the results to
 * SceneParts, through which other builders and systems reach them.
 */
#include "content/scenes/Lobby.h"

#include "content/scenes/LobbyInterior.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Staging.h"
#include "content/scenes/Surroundings.h"
#include "content/templates/rooms/Sightlines.h"
#include "hotel/guests/GuestCounterQueueLine.h"
#include "hotel/guests/GuestPositionManager.h"
#include "platform/render/DrawGate.h"
#include "platform/render/Graphics.h"
#include "state/scene/Hotel.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

/// Mostly from all sides, since the player at the desk looks into the light.
constexpr Lighting DAYLIGHT{
    .fromAbove = {0.9F, 0.89F, 0.88F}, .fromBelow = {0.81F, 0.75F, 0.68F}, .key = {0.17F, 0.15F, 0.12F}};

constexpr int QUEUE_LINES = 6;
constexpr float QUEUE_SPACING = 1.25F;

void AddWalls(Object& hall) {
    AddGround(hall, {LOBBY_WEST, LOBBY_SOUTH}, {LOBBY_EAST, LOBBY_NORTH});
    for (const SolidWall& wall : WALLS) AddObstacle(hall, wall.Centre(), wall.Size());
    // PARTITION marks a spot on the floor, so the box is raised by half its height. The interiors
    // draw the screen without a size of its own because this obstacle already stands for it.
    AddObstacle(hall, PARTITION + UP * (PARTITION_SIZE.y / 2), PARTITION_SIZE);
}

std::vector<Ref<Object>> AddInteriors(Object& hall) {
    std::vector<Ref<Object>> variants;
    for (const LobbyTheme& theme : LobbyThemes()) {
        variants.emplace_back(AddLobbyInterior(hall, theme));
        // The size is 1 just after the first theme is added, so that one starts active and the
        // rest start hidden.
        variants.back()->SetActive(variants.size() == 1);
    }
    return variants;
}

GuestPositionManager& AddGuestPositions(Object& hall) {
    Object& positions = hall.AddChild("GuestPositions");
    std::vector<Ref<GuestCounterQueueLine>> lines;
    for (int i = 0; i < QUEUE_LINES; ++i) {
        // Lines lead from the desk toward the doors, nearest first: 0.95, 2.2, 3.45 and so on to
        // 7.2 for the sixth.
        Object& line = positions.AddChild("QueueLine", DESK - FORWARD * (0.95F + QUEUE_SPACING * i));
        lines.emplace_back(line.Add<GuestCounterQueueLine>({
            .centerPos = line.AddChild("CenterPos"),
            // On one side, since the monitor hides the other from the clerk.
            .sidePoses = {AddPoint(line, "SidePos", {-0.72F, 0, -0.2F}, 15),
                          AddPoint(line, "SidePos", {-1.4F, 0, -0.1F}, 30)},
        }));
    }
    return positions.Add<GuestPositionManager>({
        .spawnPosition = AddPoint(positions, "SpawnPosition", {AXIS - FORECOURT_HALF_WIDTH - 1.9F, 0, -13.2F}),
        .despawnPosition = AddPoint(positions, "DespawnPosition", {AXIS + FORECOURT_HALF_WIDTH + 9, 0, -12.5F}, 90),
        .queuePositions = std::move(lines),
    });
}

std::vector<Ref<Object>> AddPatrolPoints(Object& hall) {
    Object& round = hall.AddChild("PatrolPoints");
    // These serve all themes, since the furniture keeps its places from theme to theme. Check them
    // against the prop positions when moving either.
    return {AddPoint(round, "ByTheCart", {-1.7F, 0, 3.2F}, 20), AddPoint(round, "ByTheDoors", {-3.6F, 0, -4.4F}, -60),
            AddPoint(round, "ByTheSofas", {-8.4F, 0, -2.9F}, -140), AddPoint(round, "ByTheDesk", {-9, 0, 1.9F}, 130),
            AddPoint(round, "ByTheElevator", {-1, 0, 0}, 90)};
}

}

void BuildLobby(Object& root, SceneParts& parts) {
    Graphics::SetLighting(DAYLIGHT);
    Object& hall = root.AddChild("Lobby");
    hall.Add<DrawGate>({.isOpen = SeesLobby});
    AddWalls(hall);
    // The interiors hang from the hall and share its draw gate, while the surroundings hang from
    // the root and do not.
    parts.main.hotel = hall.Add<Hotel>({.vairantsLobby = AddInteriors(hall), .vairantsEnv = AddSurroundings(root)});
    parts.main.lobbyCenterPos = AddPoint(hall, "LobbyCenter", {AXIS + 1.8F, 0, -0.6F});
    parts.guests.positionManager = AddGuestPositions(hall);
    parts.staff.lobbyPatrolPoints = AddPatrolPoints(hall);
}

}
