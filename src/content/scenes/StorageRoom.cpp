/*
 * Builds a room off the lobby with racks of cans and paper, a sliding door and a lock, and hands
 * them to the manager together with the vending machine. Racks and furniture are baked into one
 * mesh as props, while the stock, label and touch target of a bay are added over its rack
 * afterwards; both find the bay through the same place and number. All that stands inside hangs
 * from one interior object, so a single gate can leave it undrawn while the door is shut. That
 * object must therefore exist before the door is made.
 */
#include "content/scenes/StorageRoom.h"

#include "content/models/Housekeeping.h"
#include "content/models/Strokes.h"
#include "content/models/Supplies.h"
#include "content/scenes/SceneParts.h"
#include "content/screens/Kit.h"
#include "content/templates/amenities/Chamber.h"
#include "content/templates/amenities/Signs.h"
#include "content/templates/amenities/SupplyStacks.h"
#include "content/templates/amenities/VendingMachine.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "hotel/rooms/AutoDoor.h"
#include "platform/animation/Animator.h"
#include "platform/render/DrawGate.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead::Content {
namespace {

using namespace FloorPlan;

/// A bay for each flavour of can, and the last for paper.
constexpr int PAPER_BAY = static_cast<int>(FLAVOURS.size());
constexpr float LEAF_WIDTH = DOOR_WIDTH / 2;
// On the front of the rack, which is its -z side.
constexpr Vec3 LABEL{0, 2.02F, -RACK_SIZE.z / 2};

// The room is turned to face east, so its width runs from north to south and its depth from east
// to west.
const Chamber STORAGE{
    .name = "Storage",
    .size = {LOBBY_NORTH - STORAGE_SOUTH, LOBBY_WEST - STORAGE_WEST},
    .floor = Pattern::Tiles(Color::Hex(0xD9956B), CREAM.Shaded(0.9F), 0.45F),
    .walls = {.paper = Pattern::Bricks(CREAM, SAND), .wainscot = Color::Hex(0x7FA99B), .panelWidth = 0},
    .lamps = {{0, 2.4F}},
};

/// The bays stand side by side, across from the door.
Vec3 BayPlace(int bay) { return {RACK_SIZE.x * (bay - PAPER_BAY / 2.0F), 0, STORAGE.Back() - RACK_SIZE.z / 2 - 0.04F}; }
// The paper bay is one past the last flavour, so it has to be told apart before FLAVOURS is
// indexed.
Color BayColor(int bay) { return bay == PAPER_BAY ? TEAL : FLAVOURS[bay].color; }

// Entries without a size, such as the casing, the pinboard and the rug, get neither an obstacle
// nor a shadow.
std::vector<Prop> Fittings() {
    const float side = STORAGE.Side();
    std::vector<Prop> props{{WashingMachine, {0.4F - side, 0, 1.1F}, Facing::EAST, {0.7F, 1.2F, 0.7F}},
                            {DoorCasing({DOOR_WIDTH, DOOR_HEIGHT}, WALNUT), FORWARD * Chamber::FRONT, Facing::NORTH},
                            {BottleShelf, {-side, 1.6F, 1.5F}, Facing::EAST},
                            {MopAndBucket, {0.3F - side, 0, 1.8F}, Facing::EAST, {0.4F, 1, 0.4F}},
                            {Crates, {side - 0.32F, 0, 0.9F}, Facing::WEST, {0.9F, 0.8F, 0.55F}},
                            {Pinboard, {side, 1.65F, 2.8F}, Facing::WEST},
                            {Ladder, {side - 0.33F, 0, 1.8F}, Facing::WEST, {0.5F, 2, 0.2F}},
                            {Rug({1.5F, 2.2F}, Pattern::Stripes(TEAL, TEAL.Shaded(1.15F)), NAVY, CREAM), {0, 0, 1.9F}}};
    // Up to and including PAPER_BAY, so there is one rack more than there are flavours. With three
    // flavours the racks would stand at -1.5, -0.5, 0.5 and 1.5 rack widths.
    for (int bay = 0; bay <= PAPER_BAY; ++bay)
        props.push_back({Rack(Lerp(BayColor(bay), CREAM, 0.62F)), BayPlace(bay), 0, RACK_SIZE});
    return props;
}

// One carton on the first board, and two smaller boxes on each of the next two.
void CanStock(MeshBuilder& b, int flavour) {
    b.Place(CanCarton(flavour), {0, RACK_BOARDS[0], 0}, 0, 1.35F);
    for (const float y : {RACK_BOARDS[1], RACK_BOARDS[2]}) {
        InRow(2, 0.41F, [&](float x, int) { b.Place(FullCanBox(flavour), {x, y, -0.08F}, 0, 1.3F); });
    }
}

void PaperStock(MeshBuilder& b) {
    constexpr float SCALE = 1.55F;
    for (const float y : RACK_BOARDS) {
        for (int tier = 0; tier < 2; ++tier) {
            // Four rolls and then three on top of them, so seven to a board. The lift between
            // tiers uses the scaled roll height, because `Place` scales the model and not the
            // position it is given.
            InRow(4 - tier, 0.2F, [&](float x, int) {
                b.Place(PaperRoll, {x, y + (ROLL_HEIGHT * SCALE + 0.004F) * tier, -0.1F}, 0, SCALE);
            });
        }
    }
}

/// The label and the stock, without the rack.
InteractableTouchable& AddShelf(Object& parent, int bay) {
    const bool isPaper = bay == PAPER_BAY;
    const std::string name = isPaper ? "PAPER" : FLAVOURS[bay].name;
    // Captures by value, so the recipe does not depend on this call's locals when it runs.
    const auto stock = [=](MeshBuilder& b) {
        b.Plate(LABEL, {RACK_SIZE.x - 0.1F, 0.5F, 0.04F}, 0.07F, Paint::Glow(BayColor(bay), 0.5F));
        if (isPaper) return PaperStock(b);
        b.Place(FlavourBadge(bay, 0.12F), LABEL + Vec3(0, 0.1F, -0.024F));
        CanStock(b, bay);
    };
    Object& shelf =
        AddModel(parent, isPaper ? "PaperShelf" : "CanShelf" + std::to_string(bay + 1), stock, BayPlace(bay));
    // The layers lie one before the other: the plate's front is 0.02 ahead of LABEL, the badge
    // 0.024 and this face 0.03, so none is buried in the one behind.
    Object& face = AddSignFace(shelf, "Label", LABEL - FORWARD * 0.03F, {RACK_SIZE.x - 0.1F, 0.5F});
    if (isPaper) Kit::Icon(face, "Icon", Kit::At(Anchor::Center, {0, 40}, Vec2(100)), "Icons/Paper");
    Kit::Text(face, "Name", Kit::Row(110, 82), name,
              {.size = 66, .color = Color::White(), .effect = {.outline = NAVY}});

    // The rack's own obstacle has exactly RACK_SIZE. This box is 0.08 deeper, which brings its
    // front 0.04 ahead, so the gaze meets the shelf before the obstacle.
    Collider& target = shelf.Add<Collider>({.shape = Shape::Box(RACK_SIZE + FORWARD * 0.08F),
                                            .center = UP * (RACK_SIZE.y / 2),
                                            .role = ColliderRole::Target});
    return shelf.Add<InteractableTouchable>({.base = Focusable(target, EGuideMessage::PickupItem_InteractableObject)});
}

void SlidingLeaf(MeshBuilder& b) {
    // The extra 0.002 of width makes the closed leaves overlap slightly, leaving no slit between
    // them.
    b.Block(UP * (DOOR_HEIGHT / 2), {LEAF_WIDTH + 0.002F, DOOR_HEIGHT, 0.06F}, Shaded(OAK));
    // The same trim is drawn on both faces. The block ends at 0.03 from the middle, and the flat
    // pieces lie at 0.033 and 0.036 so that they don't flicker against it or each other.
    for (const float yaw : {0.0F, 180.0F}) {
        b.Push(Vec3(0), {0, yaw, 0});
        FlatRound(b, {0, 1.85F, -0.033F}, 0.2F, BRASS, 16);
        FlatRound(b, {0, 1.85F, -0.036F}, 0.16F, Paint::Fade(SKY_BLUE, IVORY), 16);
        Raised(b, {0, 0.92F, -0.03F}, {0.46F, 1.04F}, 0.015F, OAK);
        FlatRect(b, {0, 0.14F, -0.033F}, {LEAF_WIDTH - 0.06F, 0.2F}, BRASS);
        FlatRect(b, {LEAF_WIDTH / 2 - 0.006F, DOOR_HEIGHT / 2, -0.033F}, {0.012F, DOOR_HEIGHT}, DARK_WOOD);
        b.Pop();
    }
}

void DoorBars(MeshBuilder& b) {
    for (const float tilt : {-28.0F, 28.0F})
        b.Turned({0, 0, tilt})
            .Block({0, 1.25F, -0.07F + tilt / 2800}, {1.52F, 0.13F, 0.02F},
                   Pattern::Stripes(MUSTARD, NAVY, 0.12F).Turned(30));
}

/// Its leaves slide into the wall. `interior` is drawn only from within, or while they are apart.
AutoDoor& AddDoor(Object& room, Object& interior) {
    Object& door = room.AddChild("StorageDoor");
    const Ref<Object> left = AddModel(door, "StorageDoorLeaf", SlidingLeaf),
                      right = AddModel(door, "StorageDoorLeaf", SlidingLeaf);
    const auto slide = [left, right](float amount) {
        // Shut, the leaves are centred half a leaf from the middle and meet there. Fully open they
        // are 1.45 leaves out, so a strip of 0.05 leaf still shows at either side of the doorway.
        const Vec3 offset = RIGHT * LEAF_WIDTH * (0.5F + 0.95F * amount);
        left->SetLocalPosition(-offset);
        right->SetLocalPosition(offset);
    };
    // Parts the leaves at once; until posed, both would stand in the middle of the doorway.
    slide(0);
    // They stop the gaze, but never a player who is quicker than they are.
    for (const auto& leaf : {left, right})
        leaf->Add<Collider>({.shape = Shape::Box({LEAF_WIDTH, DOOR_HEIGHT, 0.06F}),
                             .center = UP * (DOOR_HEIGHT / 2),
                             .role = ColliderRole::Target});
    // West of LOBBY_WEST the eye is in the room itself. Otherwise the right leaf speaks for both,
    // as they move together: shut, it is exactly at LEAF_WIDTH / 2, so the comparison must stay
    // strict.
    interior.Add<DrawGate>(
        {.isOpen = [right](Vec3 eye) { return eye.x < LOBBY_WEST || right->LocalPosition().x > LEAF_WIDTH / 2; }});
    // Reaches 1.3 to either side of the door, so it notices a player who is coming in or going
    // out.
    door.Add<Collider>({.shape = Shape::Box({2, 2, 2.6F}), .center = UP, .role = ColliderRole::Trigger});
    return door.Add<AutoDoor>({.animator = door.Add<Animator>().AddSwitch(
                                   {.parameter = "IsOpen", .duration = 0.35F, .ease = Ease::InOutQuad, .pose = slide}),
                               .allowedTags = {"Player"},
                               .autoCloseDelay = 2,
                               .isSFXOn = true});
}

Object& AddLock(Object& room) {
    Object& lock = AddModel(room, "StorageLock", DoorBars);
    AddLockNotice(lock, {0, 1.25F, -0.11F}, "Icons/Can", "Locked");
    // Unlike the leaves, this has no Target role: it is as solid as an obstacle and fills the
    // doorway.
    lock.Add<Collider>(
        {.shape = Shape::Box({DOOR_WIDTH, DOOR_HEIGHT, WALL_THICKNESS}), .center = UP * (DOOR_HEIGHT / 2)});
    return lock;
}

}

void BuildStorageRoom(Object& root, SceneParts& parts) {
    Object& room = AddPoint(root, "StorageRoom", STORAGE_DOOR, Facing::EAST);
    AddNameBoard(room, "STORAGE", {0, 2.74F, -Chamber::FRONT}, 1.4F);
    Object& interior = room.AddChild("Interior");
    AddChamber(interior, STORAGE);
    AddProps(interior, "StorageFittings", Fittings());

    Object& paper = interior.AddChild("ToiletPaperStorage");
    Object& cans = interior.AddChild("CanStorage");
    StorageRoomManager::Setup setup{
        .autoDoor = AddDoor(room, interior),
        .locked = AddLock(room),
        .toiletPaperStorage = paper,
        .toiletPaper = {AddShelf(paper, PAPER_BAY), PaperStack()},
        .vendingMachineInteractable =
            AddVendingMachine(root, GlobalGameSettings::LOBBY_VENDING_MACHINE_ID, LOBBY_VENDING_MACHINE, Facing::EAST),
        .canStorage = cans,
    };
    // The manager's array sets how many can shelves there are, and its length has to match
    // FLAVOURS: a shorter one leaves racks bare, and one entry more would put a second paper shelf
    // in the paper bay.
    for (int flavour = 0; flavour < std::ssize(setup.cans); ++flavour)
        setup.cans[flavour] = {AddShelf(cans, flavour), CanStack(flavour)};
    parts.main.storageRoomManager = root.AddChild("StorageRoomManager").Add<StorageRoomManager>(std::move(setup));
}

}
