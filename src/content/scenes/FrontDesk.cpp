#include "content/scenes/FrontDesk.h"

#include "content/models/DeskFittings.h"
#include "content/models/Furniture.h"
#include "content/models/Lamps.h"
#include "content/models/Plants.h"
#include "content/scenes/LobbyPlan.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/Staging.h"
#include "content/templates/Money.h"
#include "content/templates/TrashCan.h"
#include "content/templates/rooms/Sightlines.h"
#include "hotel/desk/PaymentManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/DrawGate.h"
#include "platform/render/SpriteRenderer.h"
#include "player/interaction/InteractableTeleportable.h"
#include "player/interaction/InteractableTouchable.h"
#include "player/interaction/InteractableTrashCan.h"
#include "player/interaction/TargetGate.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Content {
namespace {

using namespace LobbyPlan;

// From the middle of the desk. The cashier panel covers the right of a wide screen and the bottom of a tall one: these
// put the monitor, the guest and the change side by side in what both leave free.
constexpr Vec3 CLERK{0.42F, 0, 1.16F};
constexpr Vec3 CLERK_GAZE{14, 180, 0};
constexpr Vec3 MONITOR{CLERK.x + 0.305F, 1.33F, 0.09F};
constexpr Vec3 CHANGE{CLERK.x - 0.17F, DESK_SIZE.y, -0.1F};

constexpr Vec3 COMPUTER_TABLE{-9.8F, 0, NORTH_FACE - 0.42F};
constexpr Vec3 COMPUTER_TABLE_SIZE{1.5F, 0.86F, 0.72F};
constexpr Vec3 TRASH_CAN{WEST_FACE + 0.5F, 0, -2.95F};

Object& AddMonitor(Object& desk) {
    AddModel(desk, "MonitorStand", MonitorStand(MONITOR.y - DESK_SIZE.y), {MONITOR.x, DESK_SIZE.y, MONITOR.z - 0.08F});
    Object& housing = AddModel(desk, "MonitorHousing", MonitorHousing(SceneParts::MONITOR_SIZE), MONITOR);
    // Square to the clerk's gaze, so that the figures are not foreshortened.
    housing.SetLocalEulerAngles(CLERK_GAZE);
    return housing.AddChild("MonitorMount");
}

void AddDeskTop(Object& place) {
    constexpr float TOP = DESK_SIZE.y;
    AddProps(place, "DeskTop",
             {{CashMat, CHANGE},
              {ServiceBell, {-0.55F, TOP, -0.28F}},
              {Books, {-1.05F, TOP, 0.15F}, 170},
              {Teacup, {-0.85F, TOP, -0.2F}},
              {FlowerVase(IVORY, CORAL), {1.34F, TOP, -0.24F}},
              {TableLamp(TEAL), {-1.68F, TOP, 0}},
              {TableLamp(TEAL), {1.68F, TOP, 0}}});
    AddModel(place, "DeskShadow",
             [](MeshBuilder& b) { b.Shadow(UP * 0.012F, Vec2(DESK_SIZE.x, DESK_SIZE.z) + 0.55F, 0.45F); });
}

bool IsWithinReach(Vec3 eye, Vec3 place) {
    return Length(Flattened(eye - place)) <= GlobalGameSettings::MaxInteractionDistance();
}

InteractableTeleportable& AddCounter(Object& place) {
    // The takings fly to the money counter from this object's place, so it stands on the desk's top.
    Object& counter = place.AddChild("Counter", UP * DESK_SIZE.y);
    AddModel(counter, "ReceptionDesk", ReceptionDesk(DESK_SIZE), -UP * DESK_SIZE.y);
    Collider& body = AddObstacle(counter, -UP * (DESK_SIZE.y / 2), DESK_SIZE);
    // A level gaze finds the desk too, but only from within reach: from across the lobby these stand before the wall
    // behind the desk, and looking at its sign would call the player closer.
    for (const float x : {-1.35F, 1.3F}) {
        counter.Add<TargetGate>({
            .target = counter.Add<Collider>(
                {.shape = Shape::Box({1.3F, 0.75F, 0.5F}), .center = {x, 0.38F, 0}, .role = ColliderRole::Target}),
            .isOpen = [x](Vec3 eye) { return IsWithinReach(eye, DESK + RIGHT * x); },
        });
    }
    // Only from the guests' side: behind the desk it would stand between the finger and a guest's money.
    counter.Add<TargetGate>({
        .target = counter.Add<Collider>(
            {.shape = Shape::Box({1.4F, 1.05F, 0.1F}), .center = {0, 0.52F, 0.2F}, .role = ColliderRole::Target}),
        .isOpen = [](Vec3 eye) { return eye.z < DESK.z - DESK_SIZE.z / 2 && IsWithinReach(eye, DESK); },
    });
    return counter.Add<InteractableTeleportable>({
        .base = Focusable(body, EGuideMessage::CounterDesk_RoomNumber),
        .interactionPoint = place.AddChild("InteractionPoint", CLERK, CLERK_GAZE),
        .backPoint = place.AddChild("BackPoint", CLERK + FORWARD * 0.45F, {8, 180, 0}),
    });
}

Object& AddRoomKey(Object& place) {
    Object& key = AddModel(place, "RoomKey", RoomKey(CORAL), {0.05F, DESK_SIZE.y + 0.03F, -0.22F});
    // Propped up and across the gaze, or the clerk would see little but its edge.
    key.SetLocalEulerAngles({68, 180, 82});
    key.SetLocalScale(Vec3(1.3F));
    key.SetActive(false);
    return key;
}

InteractableTouchable& AddComputer(Object& root) {
    AddProps(root, "ComputerTable",
             {{Table(COMPUTER_TABLE_SIZE), COMPUTER_TABLE, 0, COMPUTER_TABLE_SIZE},
              {LeafyPlant(CORAL), COMPUTER_TABLE + Vec3(0.58F, COMPUTER_TABLE_SIZE.y, 0.12F), 0, Vec3(0), 0.36F},
              {Teacup, COMPUTER_TABLE + Vec3(-0.56F, COMPUTER_TABLE_SIZE.y, -0.12F)}});
    Object& computer = AddModel(root, "Computer", Computer, COMPUTER_TABLE + UP * COMPUTER_TABLE_SIZE.y);
    computer.AddChild("ShopIcon", {0, 0.425F, 0.048F})
        .Add<SpriteRenderer>({.sprite = Sprite::Load("Icons/Shop"), .size = Vec2(0.36F)});
    Collider& target = computer.Add<Collider>(
        {.shape = Shape::Box({1, 0.85F, 0.6F}), .center = UP * 0.42F, .role = ColliderRole::Target});
    return computer.Add<InteractableTouchable>({.base = Focusable(target, EGuideMessage::ExpandOrUpgrade_Room)});
}

}

void BuildFrontDesk(Object& root, SceneParts& parts) {
    Object& place = root.AddChild("FrontDesk", DESK);
    place.Add<DrawGate>({.isOpen = SeesLobby});
    AddDeskTop(place);
    parts.main.interactableCounter = AddCounter(place);
    parts.monitorMount = AddMonitor(place);
    parts.rooms.roomKey = AddRoomKey(place);
    parts.main.paymentManager = place.AddChild("PaymentManager")
                                    .Add<PaymentManager>({
                                        .moneySpawnPos = place.AddChild("MoneySpawnPos", CHANGE + UP * 0.007F),
                                        .moneyPrefabs = MoneyTemplates(),
                                    });
    parts.main.interactableComputer = AddComputer(root);
    parts.main.interactableTrashCan = AddTrashCan(root, TRASH_CAN, Facing::EAST);
}

}
