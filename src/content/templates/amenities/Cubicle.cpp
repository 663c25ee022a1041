/*
 * Builds a restroom cubicle in two halves that share one origin: fixed geometry for the room's own
 * model, and a live cell with obstacles, door, indicators, grime and shine. The helpers put their
 * animators and labels into one `RestroomCell::Setup`, which goes to the `RestroomCell` at the
 * end. From then on the cell drives the door by "IsOpen" and the dirt by "IsDirty".
 */
#include "content/templates/amenities/Cubicle.h"

#include "content/models/Washroom.h"
#include "content/screens/Kit.h"
#include "content/templates/Effects.h"
#include "content/templates/amenities/Signs.h"
#include "platform/animation/Animator.h"
#include "player/interaction/InteractableTouchable.h"

namespace Orvanstead::Content {
namespace {

constexpr float DOOR_WIDTH = 1.1F;
constexpr float DOOR_SWING = 92;
constexpr float HEIGHT = 2.12F;
constexpr float PARTITION = 0.06F;
// What the door leaves of the front on either side: (1.5 - 1.1) / 2 = 0.2.
constexpr float POST = (CUBICLE_SIZE.x - DOOR_WIDTH) / 2;
constexpr Vec3 SEAT{0, 0, CUBICLE_SIZE.y - 0.5F};
/// From a sitter's feet to the hips.
constexpr float LAP = 0.3F;
constexpr Vec3 HOLDER{0.5F, 1.05F, CUBICLE_SIZE.y - 0.02F};

Object& AddPlate(Object& face, std::string name, Color color) {
    return Kit::Patch(face, std::move(name), Kit::At(Anchor::Center, Vec2(0), {270, 92}), color, 40).GetObject();
}

/// Each covers the one before.
void AddIndicators(Object& door, RestroomCell::Setup& setup) {
    const Kit::TextStyle style{.size = 52, .color = Color::White()};
    // The door's origin is its hinged edge, so half its width brings the sign to its middle.
    Object& face = AddSignFace(door, "Indicators", {DOOR_WIDTH / 2, 1.36F, -0.035F}, {0.8F, 0.6F});
    Kit::Patch(face, "Rim", Kit::At(Anchor::Center, Vec2(0), {286, 108}), IVORY, 48);
    // The setup gets no handle to this plate. It shows whenever the two after it are off.
    Kit::Text(AddPlate(face, "Vacant", DEEP_LEAF), "Caption", RectLayout::Fill(), "Vacant", style);

    Object& inUse = AddPlate(face, "InUse", NAVY);
    Kit::Icon(inUse, "Icon", Kit::At(Anchor::Left, {16, 0}, Vec2(68)), "Icons/Clock");
    setup.occupiedTime = Kit::Text(inUse, "OccupiedTime", Kit::Inset(84, 0, 16, 0), "", style);
    setup.inUse = inUse;

    Object& noPaper = Kit::Patch(face, "NoPaper", RectLayout::Fill(), ALARM.Shaded(0.8F), 44).GetObject();
    Kit::Patch(noPaper, "Paper", RectLayout::Fill(10), Kit::CARD, 35);
    Kit::Icon(noPaper, "Icon", Kit::At(Anchor::Top, {0, -22}, Vec2(132)), "Icons/Paper");
    Kit::Text(noPaper, "Caption", Kit::Row(156, 64, 16), "NO PAPER", {.size = 50, .color = ALARM});
    setup.noPaper = noPaper;
}

/// The doorway stops the player even while the door is open, so nobody is ever shut in.
void AddDoor(Object& cell, RestroomCell::Setup& setup) {
    Object& doorway = cell.AddChild("CellDoor");
    // Shifted by half the width so that the door turns about its edge. The collider and the
    // touchable sit on the doorway, which does not turn.
    const Ref<Object> door = AddModel(doorway, "CubicleDoor", CubicleDoor(DOOR_WIDTH), RIGHT * (-DOOR_WIDTH / 2));
    const auto swing = [door](float amount) { door->SetLocalRotation(Euler(0, -DOOR_SWING * amount, 0)); };
    Collider& collider =
        doorway.Add<Collider>({.shape = Shape::Box({DOOR_WIDTH, HEIGHT, PARTITION}), .center = UP * (HEIGHT / 2)});
    setup.touchable =
        doorway.Add<InteractableTouchable>({.base = Focusable(collider, EGuideMessage::RestroomCell_ChargeTissue),
                                            .requiredItemType = EPickupItemType::ToiletPaper});
    setup.doorAnim = doorway.Add<Animator>().AddSwitch({.parameter = "IsOpen", .duration = 0.4F, .pose = swing});
    AddIndicators(*door, setup);
}

/// The grime spreads as the roll runs out.
Animator& AddChair(Object& cell) {
    const Ref<Object> grime = AddModel(cell, "ToiletGrime", ToiletGrime, SEAT),
                      roll = AddModel(cell, "HungRoll", HungRoll, HOLDER);
    // One amount drives both: at 0.25 the grime has a quarter of its width and the roll three
    // quarters of its size. At the ends the one that has vanished is switched off instead of being
    // scaled to 0.
    const auto soil = [grime, roll](float amount) {
        grime->SetActive(amount > 0);
        roll->SetActive(amount < 1);
        if (amount > 0) grime->SetLocalScale({amount, 1, amount});
        if (amount < 1) roll->SetLocalScale(Vec3(1 - amount));
    };
    // Sets the clean look at once, with a full roll and no grime, before the animator has posed
    // anything.
    soil(0);
    return cell.Add<Animator>().AddSwitch({.parameter = "IsDirty", .duration = 0.9F, .pose = soil});
}

Object& AddShine(Object& cell) {
    Object& shine = cell.AddChild("Shine", SEAT + Vec3(0, 0.7F, -0.2F));
    shine.SetActive(false);
    // The burst starts off, so it is switched on here under a parent that is off. Switching on the
    // parent alone then sets it off.
    AddSparkleBurst(shine, "Sparkle").SetActive(true);
    return shine;
}

}

void CubicleFixtures(MeshBuilder& b) {
    const Paint paint = Paint::Glow(Shaded(TEAL), 0.3F);
    b.Mirrored([&] {
         // A post's centre lies at 0.65, so it covers 0.55 to 0.75, from the door's edge to the
         // cubicle's.
         b.Block({(DOOR_WIDTH + POST) / 2, HEIGHT / 2, 0}, {POST, HEIGHT, PARTITION}, paint);
     })
        .Block(UP * (HEIGHT + 0.04F), {CUBICLE_SIZE.x, 0.08F, 0.1F}, BRASS)
        .Block({CUBICLE_SIZE.x / 2, HEIGHT / 2 + 0.08F, (CUBICLE_SIZE.y + PARTITION) / 2},
               {PARTITION, HEIGHT - 0.2F, CUBICLE_SIZE.y}, Paint::Glow(Shaded(Lerp(TEAL, CREAM, 0.25F)), 0.4F))
        .Place(Toilet, SEAT)
        .Shadow(SEAT + UP * 0.012F, {0.8F, 1})
        .Place(RollHolder, HOLDER);
}

RestroomCell& AddCubicle(Object& parent, Vec3 position) {
    Object& cell = parent.AddChild("RestroomCell", position);
    // These boxes repeat the posts and the partition of `CubicleFixtures`. Whoever moves one has
    // to move the other.
    for (const float side : {-1.0F, 1.0F})
        AddObstacle(cell, {side * (DOOR_WIDTH + POST) / 2, HEIGHT / 2, 0}, {POST, HEIGHT, PARTITION});
    AddObstacle(cell, {CUBICLE_SIZE.x / 2, HEIGHT / 2, CUBICLE_SIZE.y / 2}, {PARTITION, HEIGHT, CUBICLE_SIZE.y});
    // The sitter's feet go 0.3 in front of the seat, at z = 1.1, and the half turn faces them to
    // the door.
    RestroomCell::Setup setup{.innerSitPos = AddPoint(cell, "InnerSitPos", SEAT - FORWARD * LAP, 180),
                              .chairAnim = AddChair(cell),
                              .shine = AddShine(cell)};
    // Fills in the touchable, the door's animator and the indicators, so it has to come before the
    // setup is moved away.
    AddDoor(cell, setup);
    return cell.Add<RestroomCell>(std::move(setup));
}

}
