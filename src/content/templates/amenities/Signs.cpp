/*
 * Builds the signs for amenities: a price tag, a cash box and a floor zone, which are handed back
 * as one `Amenity::Signs`, and boards, blades, notices and bubbles that stand alone. Most are a
 * thin model with a canvas just in front of it, made by `AddSignFace`, on which `Kit` draws in
 * canvas units. Models look toward -z, so each further layer has a smaller z than the one it
 * covers. Texts that change start empty and are handed out for their owner to fill.
 */
#include "content/templates/amenities/Signs.h"

#include "content/models/Doors.h"
#include "content/screens/Kit.h"
#include "content/screens/Shapes.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Format.h"
#include "platform/ui/Canvas.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/scene/TriggerInteractionForwarder.h"

namespace Orvanstead::Content {
namespace {

// Turns metres into canvas units: the price tag's face of 0.66 by 0.32 m is 264 by 128 units, and
// its icon of 68 units is 0.17 m wide.
constexpr float UNITS_PER_METRE = 400;
constexpr Vec3 PRICE_TAG{0.66F, 0.32F, 0.06F};
constexpr Vec3 CASH_BOX{0.66F, 0.5F, 0.2F};
constexpr Vec2 ZONE{1.5F, 1.2F};
// From a point at the foot of the wall to the middle of the blade.
constexpr Vec3 BLADE{0, 2.5F, -0.36F};
constexpr Vec2 BLADE_SIZE{0.46F, 0.4F};

void PriceTag(MeshBuilder& b) {
    // The brass reaches forward to z = -0.01 and the ivory to -0.025, so the brass shows as a rim
    // 0.025 wide. The canvas at -0.03 clears both.
    b.Plate({0, 0, 0.01F}, PRICE_TAG - FORWARD * 0.02F, 0.08F, BRASS)
        .Plate(Vec3(0), PRICE_TAG - Vec3(0.05F, 0.05F, 0.01F), 0.06F, Paint::Glow(IVORY, 0.5F));
}

void CashBox(MeshBuilder& b) {
    // The display stands 0.005 out from this face and the brass button 0.02. The canvas and the
    // lettering are set just beyond them.
    constexpr float FRONT = -CASH_BOX.z / 2;
    b.Box(Vec3(0), CASH_BOX, Shaded(DEEP_LEAF), 0.04F)
        .Plate({0, 0.085F, FRONT}, {0.58F, 0.23F, 0.01F}, 0.04F, Kit::DISPLAY)
        .Box({0, -0.135F, FRONT}, {0.54F, 0.15F, 0.04F}, BRASS);
}

InteractableTouchable& AddTouchable(Object& object, Vec3 size, EGuideMessage guide) {
    Collider& target = object.Add<Collider>({.shape = Shape::Box(size), .role = ColliderRole::Target});
    return object.Add<InteractableTouchable>({.base = Focusable(target, guide)});
}

void AddPriceTag(Object& parent, Vec3 wall, Amenity::Signs& signs) {
    // Half the depth puts its back on the wall. It covers heights from 1.60 to 1.92, above the
    // cash box, which ends at 1.52 on the same stretch of wall.
    Object& tag = AddModel(parent, "AmenityPriceTag", PriceTag, wall + Vec3(0, 1.76F, -PRICE_TAG.z / 2));
    // `AddModel` was given the model's name, so the object gets its own one here.
    tag.SetName("PriceTag");
    // The target is 0.03 larger than the tag on each side, which makes it easier to aim at.
    signs.priceTagTouchable = AddTouchable(tag, PRICE_TAG + 0.06F, EGuideMessage::PriceTag_InteractableObject);
    Object& face = AddSignFace(tag, "Face", {0, 0, -PRICE_TAG.z / 2}, Vec2(PRICE_TAG));
    Kit::Icon(face, "Icon", Kit::At(Anchor::Left, {20, 0}, Vec2(68)), "Icons/Tag");
    signs.TMP_Price = Kit::Text(face, "TMP_Price", Kit::Inset(88, 16, 18, 16), "", {.size = 56});
}

void AddCashBox(Object& parent, const SignPlaces& places, Amenity::Signs& signs) {
    Object& box = AddModel(parent, "CashBox", CashBox, places.wall + Vec3(0, 1.27F, -CASH_BOX.z / 2));
    signs.getIncomeTouchable = AddTouchable(box, CASH_BOX, places.incomeGuide);
    Object& face = AddSignFace(box, "Display", {0, 0.085F, -CASH_BOX.z / 2 - 0.012F}, {0.58F, 0.23F});
    signs.IMG_IncomeIcon = Kit::Icon(face, "IMG_IncomeIcon", Kit::At(Anchor::Left, {8, 0}, Vec2(56)), "Icons/Cash");
    signs.TMP_Income =
        Kit::Text(face, "TMP_Income", Kit::Inset(66, 8, 6, 8), "", {.size = 48, .color = Color::White()});
    AddLettering(box, "COLLECT", {0, -0.135F, -CASH_BOX.z / 2 - 0.026F}, 0, {0.5F, 0.11F}, NAVY);
}

TriggerInteractionForwarder& AddExpandZone(Object& parent, Vec3 position) {
    Object& zone = AddModel(parent, "AmenityZone", FloorZone(ZONE, LEAF), position);
    // The player's own girth makes up the rest of the mat.
    zone.Add<Collider>(
        {.shape = Shape::Box({ZONE.x - 0.4F, 2, ZONE.y - 0.4F}), .center = UP, .role = ColliderRole::Trigger});
    return zone.Add<TriggerInteractionForwarder>();
}

}

Object& AddSignFace(Object& parent, std::string name, Vec3 position, Vec2 size) {
    // The name goes to the outer object, but the canvas sits on its child "Sign", and that child
    // is what callers get.
    Object& face = parent.AddChild(std::move(name), position).AddChild("Sign");
    Canvas::InWorld(face, size * UNITS_PER_METRE, UNITS_PER_METRE);
    return face;
}

void AddNameBoard(Object& parent, const std::string& text, Vec3 position, float width) {
    const auto plates = [width](MeshBuilder& b) {
        // The navy plate stands 0.005 out from the brass, and the letters float 0.01 in front of
        // that.
        b.Plate({0, 0, -0.06F}, {width, 0.32F, 0.12F}, 0.09F, BRASS)
            .Plate({0, 0, -0.115F}, {width - 0.06F, 0.26F, 0.02F}, 0.07F, NAVY);
    };
    AddLettering(AddModel(parent, "Board" + text, plates, position), text, {0, 0, -0.135F}, 0, {width - 0.12F, 0.24F},
                 CREAM);
}

void AddBladeSign(Object& parent, Vec3 wall, std::string_view icon) {
    const auto bracket = [](MeshBuilder& b) {
        // Once the model is turned west, this bar runs out from the wall. Twice the blade's
        // distance makes it 0.72 long, so it starts at the wall and has the blade at its middle.
        b.Block(UP * (BLADE_SIZE.y / 2 + 0.01F), {-2 * BLADE.z, 0.03F, 0.03F}, BRASS);
    };
    Object& face =
        AddSignFace(AddModel(parent, "AmenityBlade", bracket, wall + BLADE, Facing::WEST), "Face", Vec3(0), BLADE_SIZE);
    Kit::Patch(face, "Rim", RectLayout::Fill(), BRASS, 32);
    Kit::Patch(face, "Ground", RectLayout::Fill(8), TEAL, 24);
    Kit::Icon(face, "Icon", RectLayout::Fill(18), icon);
}

void AddBladeAlarm(Object& parent, Vec3 wall, std::string_view icon) {
    // Takes the same wall point as the blade sign and goes down by the blade's height plus 0.02,
    // so the two hang one under the other with a narrow gap.
    Object& place = AddPoint(parent, "BladeAlarm", wall + BLADE - UP * (BLADE_SIZE.y + 0.02F), Facing::WEST);
    Object& face = AddSignFace(place, "Face", Vec3(0), Vec2(BLADE_SIZE.y));
    Kit::Picture(face, "Rim", RectLayout::Fill(), Shapes::Circle(), ALARM);
    Kit::Picture(face, "Ground", RectLayout::Fill(14), Shapes::Circle(), IVORY);
    Kit::Icon(face, "Icon", RectLayout::Fill(32), icon);
}

void AddLockNotice(Object& parent, Vec3 position, std::string_view icon, const std::string& caption) {
    constexpr Vec3 SIZE{0.84F, 0.62F, 0.03F};
    const auto plates = [=](MeshBuilder& b) {
        b.Plate(Vec3(0), SIZE, 0.09F, NAVY)
            .Plate({0, 0, -0.008F}, SIZE - Vec3(0.06F, 0.06F, 0), 0.07F, Paint::Glow(CREAM, 0.6F));
    };
    // The cream plate ends at z = -0.023, so a canvas at -0.03 stays clear of it.
    Object& face = AddSignFace(AddModel(parent, "LockNotice", plates, position), "Face", {0, 0, -SIZE.z}, Vec2(SIZE));
    Kit::Icon(face, "Lock", Kit::At(Anchor::Top, {-66, -26}, Vec2(124)), "Icons/Lock");
    Kit::Icon(face, "Icon", Kit::At(Anchor::Top, {66, -26}, Vec2(124)), icon);
    Kit::Text(face, "Caption", Kit::Row(156, 70, 20), caption, {.size = 46});
}

Object& AddBubbleFace(Object& holder, Vec2 size) {
    const Ref<Object> floater = holder.AddChild("Floater");
    const auto bob = [floater](const Playhead& at) {
        // Half a sine wave starts and ends at 0, so the loop has no jump. The top, 0.05 up, comes
        // at 0.45 seconds. Only the floater moves, and the holder stays where its owner put it.
        floater->SetLocalPosition(UP * 0.05F * std::sin(PI * at.progress));
    };
    holder.Add<AnimationPlayer>({.clip = {.length = 0.9F, .loop = true, .pose = bob}, .playsAutomatically = true});
    // Lifts the middle by half the height, so the lower edge stays 0.06 above the holder whatever
    // the size.
    return AddSignFace(*floater, "Face", UP * (size.y / 2 + 0.06F), size);
}

Object& AddBubbleGround(Object& face, std::string name, Vec2 size) {
    Object& ground = Kit::Group(face, std::move(name), Kit::At(Anchor::Center, Vec2(0), size * UNITS_PER_METRE));
    // A square of 40 on the lower edge, given an eighth of a turn, shows its lower corner about 28
    // units below the bubble. It is added first so that the rim and the paper cover its upper
    // half.
    Object& tail =
        Kit::Patch(ground, "Tail", Kit::At(Anchor::Center, {0, -size.y * UNITS_PER_METRE / 2}, Vec2(40)), ALARM, 6)
            .GetObject();
    tail.SetLocalRotation(Euler(0, 0, 45));
    // A body of its own, so that a focus outline goes round the bubble instead of across it.
    const auto body = [size](MeshBuilder& b) { b.Plate(FORWARD * 6.0F, {size * UNITS_PER_METRE, 8}, 44, ALARM); };
    // The size is part of the name, so bubbles of different sizes do not share one.
    AddModel(ground, Format("Bubble{0:F2}x{1:F2}", size.x, size.y), body);
    Kit::Patch(ground, "Rim", RectLayout::Fill(), ALARM, 44);
    Kit::Patch(ground, "Paper", RectLayout::Fill(10), Kit::CARD, 35);
    return ground;
}

Amenity::Signs AddAmenitySigns(Object& parent, const SignPlaces& places) {
    Amenity::Signs signs;
    // The tag and the box hang at fixed heights over the same wall point, while the zone has a
    // place of its own on the floor.
    AddPriceTag(parent, places.wall, signs);
    AddCashBox(parent, places, signs);
    signs.expandTrigger = AddExpandZone(parent, places.zone);
    return signs;
}

}
