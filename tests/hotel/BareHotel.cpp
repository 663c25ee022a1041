/*
 * Puts together a small hotel in code so that tests can run the game's own managers without a
 * scene file. The Build functions dress one root object and are handed over as template builders
 * or, for the scene, to Build, while the Add functions create a manager together with the objects
 * it refers to. BuildScene joins these under one Main, which the fixture's static accessors then
 * read. Open has to come before anything that goes through Main, and Close releases Main before it
 * destroys the scene. Errors logged on the way become test failures in TearDown.
 */
#include "hotel/BareHotel.h"

#include "hotel/amenities/LoungeObject.h"
#include "hotel/amenities/RestroomCell.h"
#include "hotel/elevator/Elevator.h"
#include "hotel/elevator/ElevatorGuest.h"
#include "hotel/elevator/ElevatorWallPosition.h"
#include "hotel/guests/GuestCounterQueueLine.h"
#include "hotel/guests/GuestHoldable.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/guests/GuestReactionManager.h"
#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/RestroomGuest.h"
#include "hotel/guests/VendingmachineGuest.h"
#include "hotel/lobby/HotelTrashPos.h"
#include "hotel/lobby/InteractableHotelTrash.h"
#include "hotel/rooms/AutoDoor.h"
#include "hotel/rooms/GuestRoomDoor.h"
#include "hotel/rooms/GuestRoomDoorOnly.h"
#include "hotel/rooms/InteractableRoomTrash.h"
#include "hotel/rooms/RoomGroup.h"
#include "hotel/rooms/RoomObject.h"
#include "interface/popups/cashier/PopupBehaviour_CashierCounter.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Image.h"
#include "player/FPSCameraController.h"
#include "player/PlayerUnit.h"
#include "player/carrying/InteractablePickupItem.h"
#include "player/interaction/InteractableTeleportable.h"
#include "player/interaction/InteractableTouchable.h"

namespace Orvanstead {

namespace {

// The points form a row, one RIGHT apart, beginning at the given place: a count of 3 from -RIGHT
// gives -RIGHT, the centre and +RIGHT. A count of zero gives an empty list.
std::vector<Ref<Object>> Points(Object& parent, int count, Vec3 first) {
    std::vector<Ref<Object>> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(parent.AddChild("Point", first + RIGHT * static_cast<float>(i)));
    return points;
}

// Adds a new collider to the object on every call, so an object that is to carry several
// interactables needs a child for each, as Touchable makes.
InteractableBase::Setup Target(Object& object) {
    return {.collider = object.Add<Collider>({.role = ColliderRole::Target})};
}

// Sits on a child of its own, which lets one parent have several. Tests reach it by searching the
// parent's children for the component.
InteractableTouchable& Touchable(Object& parent, EPickupItemType required = EPickupItemType::None) {
    Object& object = parent.AddChild("Touchable");
    return object.Add<InteractableTouchable>({Target(object), required});
}

// Has a side effect on the root: the agent and the animator are added here, so it is called once
// for a guest object.
GuestBase::Setup Walker(Object& root) {
    return {root.Add<NavAgent>(NavAgent::Setup{.speed = 3}), root.Add<Animator>()};
}

void BuildHotelGuest(Object& root) {
    root.Add<HotelGuest>(
        {.guest = Walker(root), .holdable = root.Add<GuestHoldable>({Touchable(root), Touchable(root)})});
}

void BuildRoomTrash(Object& root) { root.Add<InteractableRoomTrash>({.base = Target(root)}); }

void BuildLobbyTrash(Object& root) { root.Add<InteractableHotelTrash>({.trash = {.base = Target(root)}}); }

// The three trash places match the three pieces that the check-in tests count in a dirty room.
void BuildRoom(Object& root) {
    std::vector<Ref<GuestRoomDoorOnly>> doors;
    for (const auto& door : Points(root, 3, Vec3(0))) {
        // The animator sits on the door itself and the sensor on a child, so the AutoDoor drives
        // an animator that is not on its own object.
        doors.emplace_back(door->Add<GuestRoomDoorOnly>(
            {.autoDoor = door->AddChild("Sensor").Add<AutoDoor>({door->Add<Animator>()})}));
    }
    root.Add<RoomObject>({
        .roomDoor = root.Add<GuestRoomDoor>({.PriceTag = Touchable(root),
                                             .Expandable = Touchable(root),
                                             .IMG_OccupyFill = root.AddChild("Fill").Add<Image>(),
                                             .doors = doors}),
        .trashPosTrans = Points(root, 3, FORWARD),
        .stayPositions = Points(root, 3, -RIGHT),
    });
}

// Three cells, because the tests store three paper counts for a restroom. A cell's touchable asks
// for toilet paper, so tapping it is meant for a player who carries some. The line has four
// places, as many as the guests left over in the test where the paper runs out.
void BuildRestroom(Object& root) {
    std::vector<Ref<RestroomCell>> cells;
    for (const auto& cell : Points(root, 3, FORWARD)) {
        cells.emplace_back(cell->Add<RestroomCell>({cell, Touchable(*cell, EPickupItemType::ToiletPaper)}));
    }
    root.Add<RestroomObject>({.cells = cells, .guestLines = Points(root, 4, -FORWARD)});
}

// The three empty entries give the machine three cells without any text to show, in step with the
// three can counts that tests store. The id picks the stored progress the machine works on, so it
// must differ between machines: 1 is in the storage room, 2 in the lounge.
InteractableVendingmachine& Machine(Object& object, int id) {
    return object.Add<InteractableVendingmachine>({.base = Target(object),
                                                   .vendingMachineID = id,
                                                   .TMP_AvailableCells = {{}, {}, {}},
                                                   .guestLines = Points(object, 3, FORWARD),
                                                   .requiredItemTypes = {}});
}

// One room template fills the three prefab slots, so whichever is picked the room is built alike.
// The left and right rooms stand 4 to either side of the group's middle.
void BuildGroup(Object& root) {
    const Template<RoomObject> room("Room", BuildRoom);
    root.Add<RoomGroup>({
        .roomPrefabs = {room, room, room},
        .roomLeft = root.AddChild("Left", {0, 0, 4}).Add<Room>(),
        .roomRight = root.AddChild("Right", {0, 0, -4}).Add<Room>(),
        .restroomPrefab = {"Restroom", BuildRestroom},
        .loungePrefab = {"Lounge", [](Object& lounge) { lounge.Add<LoungeObject>({Machine(lounge, 2)}); }},
    });
}

void BuildElevator(Object& root) {
    // With no animation clips here, a switch on IsOpen takes their place: it lasts 1 and names the
    // events for opened and closed doors. The names are plain strings, so a renamed handler has to
    // be changed here too.
    Animator& doors = root.Add<Animator>().AddSwitch({.parameter = "IsOpen",
                                                      .duration = 1,
                                                      .onEvent = "AnimEvent_AfterOpenDoor",
                                                      .offEvent = "AnimEvent_AfterCloseDoor"});
    root.Add<Elevator>({.animator = doors});
}

GuestManager& AddGuests(Object& object) {
    std::vector<Ref<GuestCounterQueueLine>> lines;
    // Three queue lines side by side, with two points of their own each, parented to the line's
    // object.
    for (const auto& line : Points(object, 3, {-8, 0, 0})) {
        lines.emplace_back(line->Add<GuestCounterQueueLine>({line, Points(*line, 2, FORWARD)}));
    }
    return object.Add<GuestManager>({
        .positionManager = object.Add<GuestPositionManager>(
            {object.AddChild("Spawn", {-5, 0, -6}), object.AddChild("Despawn", {-8, 0, -6}), lines}),
        .reactionManager = object.Add<GuestReactionManager>(GuestReactionManager::Setup{}),
        .roomGuestPrefabs = {{EGuestType::W_Blonde, {"Guest", BuildHotelGuest}}},
        .restroomGuestPrefabs = {{"Guest", [](Object& root) { root.Add<RestroomGuest>({.guest = Walker(root)}); }}},
        .vendingMachinePrefabs = {{"Guest",
                                   [](Object& root) { root.Add<VendingmachineGuest>({.guest = Walker(root)}); }}},
    });
}

StorageRoomManager& AddStorage(Object& object) {
    // Captures the storage object by reference, which holds because the lambda is called only
    // while AddStorage runs.
    const auto shelf = [&object](EPickupItemType type) -> StorageRoomManager::Shelf {
        // Captures the type by value: the template keeps this builder and can run it after the
        // shelf lambda has returned, when a reference to the parameter would dangle.
        const auto build = [type](Object& root) {
            root.Add<InteractablePickupItem>({.data = {.units = {}, .itemType = type}});
        };
        return {Touchable(object), {"Stack", build}};
    };
    using enum EPickupItemType;
    return object.Add<StorageRoomManager>(
        {.toiletPaper = shelf(ToiletPaper),
         .vendingMachineInteractable = Machine(object.AddChild("Machine", {-9, 0, 4}), 1),
         .cans = {shelf(Can1), shelf(Can2), shelf(Can3)}});
}

// Places counts the ground spots and the one piece on the furniture together, so 4 places give 3
// spots and 1 furniture piece. It must be at least 1.
HotelTrashManager& AddLobbyTrash(Object& object, int places) {
    std::vector<Ref<HotelGroundTrashPos>> spots;
    for (const auto& spot : Points(object, places - 1, Vec3(0))) spots.emplace_back(spot->Add<HotelGroundTrashPos>());
    const Template<InteractableHotelTrash> trash("Trash", BuildLobbyTrash);
    // The furniture piece is created right away and is there from the start, whereas ground pieces
    // are made from the same template when the manager wants them.
    return object.Add<HotelTrashManager>({.groundTrashPrefabs = {trash},
                                          .groundTrashPositions = spots,
                                          .furnitureTrashes = {trash.Instantiate(object)}});
}

// Main is added last. Its setup is evaluated first, field by field in the written order, so the
// managers exist by the time Main itself is created.
void BuildScene(Object& root, int lobbyTrashPlaces) {
    // The walkable floor and the solid one below share their numbers and must be changed together.
    // A box 0.2 high centred at -0.1 has its top at height 0, and x runs from 10 - 25 = -15 to 35,
    // which takes in the counter at -9 and the despawn point at -8.
    root.Add<NavSource>(NavSource::Floor({10, -0.1F, 0}, {50, 0.2F, 20}));
    root.Add<Collider>({.shape = Shape::Box({50, 0.2F, 20}), .center = {10, -0.1F, 0}});
    // The wall, the counter and the player are named up front because the setup below refers to
    // them more than once.
    Object& wall = root.AddChild("Wall");
    Object& counter = root.AddChild("Counter", {-9, 0, 0});
    Object& player = root.AddChild("Player");
    const auto buildMoney = [](Object& money) { money.Add<MoneyObject>(MoneyObject::Setup{}); };
    root.Add<Main>({
        .roomManager = root.Add<RoomManager>({.roomGroupParent = root,
                                              .roomGroupPrefab = {"Group", BuildGroup},
                                              .roomGroupRoot = root,
                                              .trashPrefabs = {{"Trash", BuildRoomTrash}}}),
        .guestManager = AddGuests(root.AddChild("Guests")),
        .paymentManager = root.Add<PaymentManager>({counter, {{EMoneyType::Cent1, {"Money", buildMoney}}}}),
        .elevatorManager = root.Add<ElevatorManager>(
            {{"Elevator", BuildElevator}, {{"Rider", [](Object& rider) { rider.Add<ElevatorGuest>(Walker(rider)); }}}}),
        .hotelTrashManager = AddLobbyTrash(root.AddChild("LobbyTrash"), lobbyTrashPlaces),
        .storageRoomManager = AddStorage(root.AddChild("Storage")),
        .interactableCounter = counter.Add<InteractableTeleportable>({Target(counter), counter}),
        .playerUnit = player.Add<PlayerUnit>(
            {.camController = player.Add<FPSCameraController>({player.AddChild("Eyes").Add<Camera>()}),
             .characterController = player.Add<CharacterController>(CharacterController::Setup{}),
             .holdRoot = player.AddChild("Hands")}),
        .elevatorWallPosition =
            wall.Add<ElevatorWallPosition>({wall, Points(wall, 3, {-4, 0, 1}), Points(wall, 2, RIGHT)}),
    });
}

// Registered by path in the constructor. Nobody presses its keys in these tests, which call the
// callbacks in the popup's data instead.
void BuildCashier(Object& root) {
    root.Add<PopupBehaviour_CashierCounter>({
        .frame = {Canvas::OnScreen(root), root.Add<GroupFader>(), {}},
        .appearAnim = AppearAnim_Animator({root.Add<Animator>(), "IsShown", 0.15F, 0.15F}),
    });
}

}

// Runs before the test body, so the popup is registered by the time a desk needs it, and a test
// can still overwrite the stored progress before Open.
BareHotel::BareHotel() {
    Templates::Register("UI/Popups/PopupCashierCounter", BuildCashier);
    Progress::SetIsNewDay(false);
}

// Reports with ADD_FAILURE, which does not stop the loop, so one run lists the logged errors
// together.
void BareHotel::TearDown() {
    for (const std::string& error : _log.errors) {
        // This hotel has no view for toasts or for the loading cover.
        if (!error.starts_with("[Simple")) ADD_FAILURE() << error;
    }
}

void BareHotel::Open() {
    _scene = Build("Hotel", [](Object& root) { BuildScene(root, LOBBY_TRASH_PLACES); });
    // The instance is tested first, as there may be none yet while the scene is starting.
    ASSERT_TRUE(Testing::RunUntil("the hotel to open", 10,
                                  [] { return Main::Instance() && Main::Instance()->IsInitialized(); }));
}

// The order matters: the scene outlives Main for the length of the wait, so leftover coroutines or
// guests still find their objects and act on them. Whatever they log is seen by TearDown
// afterwards.
void BareHotel::Close() {
    Main::Instance()->Release();
    // Longer than a scene load takes, to let anything that is still running do its harm.
    Testing::RunSeconds(12);
    _scene->Destroy();
    Testing::RunFrames();
}

}
