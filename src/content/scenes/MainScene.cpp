/*
 * Assembles the whole game scene in two stages. First each builder adds its objects under the root
 * and records in a shared SceneParts what others need; then AddManagers turns the collected setups
 * into the managers.
 */
#include "content/scenes/MainScene.h"

#include "content/people/People.h"
#include "content/scenes/Forecourt.h"
#include "content/scenes/FrontDesk.h"
#include "content/scenes/Lobby.h"
#include "content/scenes/LobbyTrash.h"
#include "content/scenes/PlayerRig.h"
#include "content/scenes/RoomRow.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/StorageRoom.h"
#include "content/scenes/TutorialGuides.h"
#include "content/screens/CheatConsole.h"
#include "content/screens/desk/Monitor.h"
#include "content/screens/hud/Hud.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Content {
namespace {

// The first three managers come before Main because Main's setup refers to them. Each setup is
// moved from, so the parts are spent afterwards.
void AddManagers(Object& root, SceneParts& parts) {
    Main::Setup& main = parts.main;
    main.gameSettings = std::make_shared<GlobalGameSettings>(GameTuning::Load());
    main.roomManager = root.AddChild("RoomManager").Add<RoomManager>(std::move(parts.rooms));
    main.guestManager = root.AddChild("GuestManager").Add<GuestManager>(std::move(parts.guests));
    main.staffManager = root.AddChild("StaffManager").Add<StaffManager>(std::move(parts.staff));
    root.AddChild("Main").Add<Main>(std::move(main));
}

}

void MainScene(Object& root) {
    SceneParts parts;
    BuildPlayer(root, parts);
    BuildLobby(root, parts);
    BuildFrontDesk(root, parts);
    // Gets no root, so it can attach only to what earlier builders left in the parts.
    BuildMonitor(parts);
    BuildLobbyTrash(root, parts);
    BuildRoomRow(root, parts);
    BuildForecourt(root, parts);
    BuildStorageRoom(root, parts);
    BuildTutorialGuides(root, parts);
    BuildPeople(root, parts);
    BuildHud(root, parts);
    BuildCheatOpener(root);

    // Has to stay last: anything written to the parts after this would reach no manager.
    AddManagers(root, parts);
}

}
