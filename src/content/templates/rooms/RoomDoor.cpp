/*
 * Builds the corridor side of a guest room: the wall, the swinging door with its sensor, the price
 * and upgrade plaques, the countdown, the blade sign and the boarding of a locked room. Helpers
 * each fill their share of one setup, which is moved into the door's component once all have run.
 * Everything here hangs under the wall's near version. The hinge is returned with the component,
 * so that the room can tell whether the door is open.
 */
#include "content/templates/rooms/RoomDoor.h"

#include "content/models/Doors.h"
#include "content/models/Strokes.h"
#include "content/screens/Kit.h"
#include "content/screens/Shapes.h"
#include "content/templates/rooms/CorridorWall.h"
#include "hotel/rooms/AutoDoor.h"
#include "hotel/rooms/GuestRoomDoorOnly.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/scene/TriggerInteractionForwarder.h"

namespace Orvanstead::Content {
namespace {

using namespace RoomPlan;
using Parts = GuestRoomDoor::Setup;

constexpr Vec2 DOOR_SIZE{DOOR_WIDTH, DOOR_HEIGHT};
constexpr float FACE = -WALL_THICKNESS / 2;
// A little past square, so that the open leaf stands clear of the doorway.
constexpr float OPEN_ANGLE = -97;
/// Whoever keeps to the corridor's carpet opens no door and no popup.
constexpr float DOOR_REACH = 0.95F;
constexpr Vec2 ZONE_SIZE{1.5F, 0.75F};
/// The plaques hang right of the door, and the countdown left of it.
constexpr float PLAQUE_X = 1.42F;
constexpr Vec2 PLAQUE_SIZE{0.86F, 0.36F};
/// The signs that jut into the corridor, to be read along it.
constexpr Vec3 BLADE{-1.15F, 2.52F, FACE - 0.42F};
constexpr float UNITS_PER_METRE = 200;

/// A sign of that many metres, read from the -z side.
Object& AddSign(Object& parent, std::string name, Vec3 position, Vec2 size, float yaw = 0) {
    // Sizes are given in metres, while what is laid out on the sign is in units: a sign 0.86 m
    // wide has 172 of them.
    Object& sign = AddPoint(parent, std::move(name), position, yaw);
    Canvas::InWorld(sign, size * UNITS_PER_METRE, UNITS_PER_METRE);
    return sign;
}

RectLayout Centred(Vec2 offset, Vec2 size) { return Kit::At(Vec2(0.5F), offset, size); }

Object& AddDisc(Object& parent, std::string name, float diameter, Color color) {
    return Kit::Picture(parent, std::move(name), Centred(Vec2(0), Vec2(diameter)), Shapes::Circle(), color).GetObject();
}

// The brass plate is 0.024 m thick with its back at z = 0, and the coloured face floats 3 mm
// before it. Taking 0.07 off the size leaves a rim of 3.5 cm.
Mesh::Recipe Plaque(Vec2 size, Color color) {
    return [=](MeshBuilder& b) {
        b.Plate({0, 0, -0.012F}, {size, 0.024F}, 0.07F, BRASS);
        FlatRect(b, {0, 0, -0.027F}, size - 0.07F, Paint::Glow(color, 0.5F));
    };
}

InteractableTouchable& AddPlaque(Object& parent, const std::string& name, float height, Color color,
                                 EGuideMessage guide) {
    Object& plaque = AddModel(parent, "Room" + name, Plaque(PLAQUE_SIZE, color), {PLAQUE_X, height, FACE});
    // The model is made as "Room" plus the name, while the object itself goes by the plain name.
    plaque.SetName(name);
    // No deeper than the plaque, or a gaze along the corridor would meet its edge before the wall beyond.
    Collider& target = plaque.Add<Collider>(
        {.shape = Shape::Box({PLAQUE_SIZE + 0.1F, 0.04F}), .center = FORWARD * -0.02F, .role = ColliderRole::Target});
    return plaque.Add<InteractableTouchable>({.base = Focusable(target, guide)});
}

void AddPriceTag(Object& doorway, Parts& parts) {
    // The tag has a parent of its own, so it can be shown or hidden apart from the other signs.
    parts.PriceTagCanvas = doorway.AddChild("PriceTagCanvas");
    parts.PriceTag =
        AddPlaque(*parts.PriceTagCanvas, "PriceTag", 1.38F, IVORY, EGuideMessage::PriceTag_InteractableObject);
    Object& sign = AddSign(parts.PriceTag->GetObject(), "Sign", FORWARD * -0.035F, PLAQUE_SIZE);
    // Read from where it is tapped, an arm's length away or more.
    Kit::Icon(sign, "Icon", Centred({-66, 0}, Vec2(34)), "Icons/Tag");
    parts.TMP_RoomPrice = Kit::Text(sign, "TMP_RoomPrice", Centred({18, 0}, {124, 62}), "", {.size = 40});
}

/// Shows the room's level in stars.
void AddUpgradePlaque(Object& doorway, int level, Parts& parts) {
    parts.Expandable = AddPlaque(doorway, "Expandable", 1.86F, NAVY, EGuideMessage::ExpandOrUpgrade_Room);
    Object& sign = AddSign(parts.Expandable->GetObject(), "Sign", FORWARD * -0.035F, PLAQUE_SIZE);
    const bool isBest = level == RoomManager::ROOM_MAX_LEVEL;
    // Below the best level the stars move 22 units left to make room for the badge. Three stars
    // then stand at -56, -22 and 12, the last one ends at 29, and the badge starts at 53 - 20 =
    // 33. A room of level 2 has its first two stars lit.
    InRow(RoomManager::ROOM_MAX_LEVEL, 34, [&](float x, int i) {
        Kit::Icon(sign, "Star", Centred({isBest ? x : x - 22, 0}, Vec2(34)), "Icons/Star",
                  i < level ? Color::White() : Color(0.6F, 0.7F, 1, 0.22F));
    });
    // At the best level there is no badge, and `GO_Upgrade` stays unset.
    if (isBest) return;
    Object& badge = Kit::Patch(sign, "Badge", Centred({53, 0}, Vec2(40)), Kit::BUY, 12).GetObject();
    Kit::Icon(badge, "Icon", Centred(Vec2(0), Vec2(30)), "Icons/Up");
    parts.GO_Upgrade = badge;
}

void AddCountdown(Object& doorway, Parts& parts) {
    Object& sign = AddSign(doorway, "Countdown", {-PLAQUE_X, 1.65F, FACE - 0.02F}, Vec2(0.7F));
    Object& ring = Kit::Group(sign, "IMG_OccupyFill", Centred(Vec2(0), Vec2(140)));
    // The coral disc is the countdown. The face laid over it leaves a ring (140 - 112) / 2 = 14
    // units wide, and the faint track marks the full circle where the coral has gone.
    parts.IMG_OccupyFill = ring.Add<Image>({.sprite = Shapes::Circle(), .color = CORAL, .fill = Image::Fill::Radial});
    AddDisc(ring, "Track", 140, NAVY.WithAlpha(0.18F));
    AddDisc(ring, "Face", 112, NAVY);
    Kit::Icon(ring, "Icon", Centred({0, 25}, Vec2(40)), "Icons/Moon");
    parts.TMP_OccupiedLeftSec =
        Kit::Text(ring, "TMP_OccupiedLeftSec", Centred({0, -14}, {100, 42}), "", {.size = 32, .color = IVORY});
}

void AddBladeSigns(Object& doorway, Parts& parts) {
    AddModel(
        doorway, "BladeBracket",
        [](MeshBuilder& b) {
            // Runs from -0.3, the sign's outer edge, to 0.42, which is the distance from the
            // sign's middle back to the wall's face. It lies just above the sign, whose top is at
            // 0.17.
            b.Block({0, 0.19F, 0.06F}, {0.03F, 0.03F, 0.72F}, BRASS);
        },
        BLADE);
    Object& blade = AddSign(doorway, "Blade", BLADE, {0.6F, 0.34F}, Facing::WEST);
    Kit::Patch(blade, "Rim", RectLayout::Fill(), BRASS, 16);
    Kit::Patch(blade, "Ground", Kit::Inset(4, 4, 4, 4), NAVY, 12);
    // The number is read once, while building, so the doorway must already be below its room.
    // Without a room above it the blade stays blank.
    if (const auto room = doorway.GetInParent<Room>())
        Kit::Text(blade, "Number", RectLayout::Fill(), std::to_string(room->ID()), {.size = 48, .color = CREAM});

    // The sign reaches 34 units below its middle and the disc 42 above its own, so the disc hangs
    // 4 units clear of the sign.
    parts.GO_Dirty = Kit::Group(blade, "GO_Dirty", Centred({0, -80}, Vec2(84)));
    AddDisc(*parts.GO_Dirty, "Rim", 84, NAVY);
    AddDisc(*parts.GO_Dirty, "Ground", 76, Color::Hex(0xFFB65C));
    Kit::Icon(*parts.GO_Dirty, "Icon", Centred(Vec2(0), Vec2(54)), "Icons/Broom");
}

void AddLock(Object& doorway, Parts& parts) {
    Object& locked = doorway.AddChild("Locked");
    parts.Locked = locked;
    // Fills the doorway and belongs to the locked object, so unlocking by hiding that object also
    // clears the way.
    locked.Add<Collider>({.shape = Shape::Box({DOOR_SIZE, WALL_THICKNESS}), .center = UP * (DOOR_HEIGHT / 2)});
    parts.GO_Expand = AddModel(locked, "RoomBoarding", Boarding(DOOR_SIZE));

    Object& sign = AddSign(locked, "Sign", {0, 1.42F, -0.07F}, {1.04F, 0.36F});
    // Lays a card over the whole sign and returns its label. Both cards take the same place, so
    // only one should be active at a time.
    const auto notice = [&](const char* name, Color color, const char* icon, const char* text) -> Label& {
        Object& card = Kit::Patch(sign, name, RectLayout::Fill(), color).GetObject();
        Kit::Icon(card, "Icon", Centred({-72, 0}, Vec2(44)), icon);
        return Kit::Text(card, "Text", Centred({24, 0}, {146, 56}), text, {.size = 32, .color = IVORY});
    };
    parts.TMP_UnlockConditionLevel = notice("Layout_Lock", NAVY, "Icons/Lock", "");
    // The label's parent is the card, which is what has to be switched on and off.
    parts.Layout_Lock = parts.TMP_UnlockConditionLevel->GetObject().Parent();
    parts.Layout_Unlockable = notice("Layout_Unlockable", Kit::BUY, "Icons/Key", "For sale").GetObject().Parent();

    // Lies on the corridor's floor from the wall's face outward and belongs to the doorway, not to
    // the locked object. Its trigger is 0.15 m narrower at each side than the painted patch.
    Object& zone = AddModel(doorway, "ExpandZone", FloorZone(ZONE_SIZE, LEAF), FORWARD * (FACE - ZONE_SIZE.y / 2));
    zone.Add<Collider>(
        {.shape = Shape::Box({ZONE_SIZE.x - 0.3F, 2, ZONE_SIZE.y}), .center = UP, .role = ColliderRole::Trigger});
    parts.ExpandableTrigger = zone.Add<TriggerInteractionForwarder>();
}

AutoDoor& AddSensor(Object& doorway, const Ref<Object>& hinge) {
    // Reaches from 0.95 m out in the corridor to 0.2 m beyond the leaf's width inside the room, so
    // it covers the floor that the leaf sweeps.
    constexpr float DEPTH = DOOR_REACH + DOOR_WIDTH + 0.2F;
    Object& sensor = doorway.AddChild("AutoDoor");
    sensor.Add<Collider>({.shape = Shape::Box({DOOR_WIDTH + 0.6F, 2, DEPTH}),
                          .center = {0, 1, DEPTH / 2 - DOOR_REACH},
                          .role = ColliderRole::Trigger});
    // An amount of 0 gives no rotation at all, which is what the room's test for an open door
    // relies on.
    const auto swing = [hinge](float amount) { hinge->SetLocalEulerAngles({0, OPEN_ANGLE * amount, 0}); };
    return sensor.Add<AutoDoor>({
        .animator = doorway.Add<Animator>().AddSwitch(
            {.parameter = "IsOpen", .duration = 0.45F, .ease = Ease::OutSine, .pose = swing}),
        .isSFXOn = true,
    });
}

// The plate, the leaf and the hand prints are children of the hinge and swing with it. The hinge
// is at the leaf's left edge, so the middle lies half a door's width along x.
GuestRoomDoorOnly& FitLeaf(Object& hinge, const RoomStyle& style, AutoDoor& sensor) {
    constexpr float MIDDLE = DOOR_WIDTH / 2;
    constexpr Vec2 PLATE{0.56F, 0.3F};
    Object& plate = AddModel(hinge, "RoomNumberPlate", Plaque(PLATE, NAVY), {MIDDLE, 1.86F, -0.04F});
    Object& sign = AddSign(plate, "Sign", FORWARD * -0.032F, PLATE);
    AddModel(hinge, style.name + "Door", DoorLeaf(DOOR_SIZE, style.door, style.level));
    return hinge.Add<GuestRoomDoorOnly>({
        .autoDoor = sensor,
        .GO_Dirty2 = AddModel(hinge, "HandPrints", HandPrints, {MIDDLE, 1.38F, -0.048F}),
        .TMP_RoomID = Kit::Text(sign, "TMP_RoomID", RectLayout::Fill(), "", {.size = 42, .color = CREAM}),
    });
}

}

RoomDoorParts AddRoomDoor(Object& root, const RoomStyle& style) {
    // The doorway's origin is the middle of the opening, at floor level on the wall's centre line.
    // The parts below are placed from there.
    Object& doorway = AddCorridorWall(root, "Room").near.AddChild("RoomDoor", RIGHT * DOOR_OFFSET);
    Object& hinge = doorway.AddChild("Hinge", RIGHT * (-DOOR_WIDTH / 2));
    // Where the leaf stands while it is open, as it is for whoever comes this near.
    AddObstacle(doorway, {-DOOR_WIDTH / 2 - 0.1F, DOOR_HEIGHT / 2, DOOR_WIDTH / 2}, {0.16F, DOOR_HEIGHT, DOOR_WIDTH});

    Parts parts;
    AddPriceTag(doorway, parts);
    AddUpgradePlaque(doorway, style.level, parts);
    AddCountdown(doorway, parts);
    AddBladeSigns(doorway, parts);
    AddLock(doorway, parts);
    // The list has a place for each level, but only this style's place is filled: level 2 goes to
    // index 1. The level must therefore lie between 1 and `ROOM_MAX_LEVEL`.
    parts.doors.resize(RoomManager::ROOM_MAX_LEVEL);
    parts.doors[style.level - 1] = FitLeaf(hinge, style, AddSensor(doorway, hinge));
    // The setup is moved away here, so every part has to be stored before this line.
    return {doorway.Add<GuestRoomDoor>(std::move(parts)), hinge};
}

}
