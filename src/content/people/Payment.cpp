/*
 * Gives a figure a card and a fan of banknotes to offer, each as a child object that starts
 * inactive. AddOffer joins the parts: the drawn model, a touch target, the touchable component and
 * a beckoning hint. Both models are painted from the hand, with their print on local -z and the
 * frame turned 180 degrees about y to bring it forward.
 */
#include "content/people/Payment.h"

#include <cmath>

#include "content/animations/Gestures.h"
#include "content/models/Strokes.h"
#include "content/people/Figure.h"
#include "content/scenes/Staging.h"
#include "content/templates/Effects.h"
#include "hotel/guests/GuestHoldable.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/render/DrawGate.h"
#include "platform/render/SpriteRenderer.h"
#include "player/interaction/InteractableTouchable.h"

namespace Orvanstead::Content {
namespace {

/// From the hand to the middle of what it holds.
constexpr Vec3 HELD{-0.085F, 0.085F, 0.03F};
/// Far larger than the card, for a thumb.
constexpr Vec3 TARGET_SIZE{0.5F, 0.42F, 0.12F};
/// From the middle of the offer.
constexpr Vec3 FINGER{-0.09F, -0.075F, 0.14F};
// Just clear of the card, whose face is at half its 0.008 depth: 0.005 against 0.004.
constexpr Vec3 PRINT{0, 0, -0.005F};

void Card(MeshBuilder& b) {
    const auto lit = [](Paint paint) { return Paint::Glow(paint, 0.6F); };
    b.Push(HELD, {0, 180, 0})
        .Plate(Vec3(0), {0.29F, 0.185F, 0.008F}, 0.022F, lit(Paint::Fade(Color::Hex(0x2456B8), Color::Hex(0x4C9BF0))));
    // The rim sets it off against blue clothes.
    b.Plate(Vec3(0), {0.306F, 0.201F, 0.004F}, 0.03F, lit(IVORY));
    FlatRect(b, PRINT + Vec3(-0.085F, 0.025F, 0), {0.052F, 0.042F}, lit(MUSTARD));
    InRow(4, 0.052F, [&](float x, int) {
        FlatRect(b, PRINT + Vec3(x + 0.025F, -0.03F, 0), {0.04F, 0.014F}, lit(IVORY));
    });
    FlatStar(b, PRINT + Vec3(0.095F, 0.043F, 0), 0.03F, lit(IVORY));
    b.Pop();
}

// Ink and paper alternate in layers 0.001 apart, from the block's face at -0.001 to the star at
// -0.004, so that no two share a plane. The ground is 0.02 smaller each way than the block, which
// leaves an inked border 0.01 wide.
void Bill(MeshBuilder& b, Color paper) {
    const Paint ink = Paint::Glow(DEEP_LEAF, 0.6F), ground = Paint::Glow(paper, 0.6F);
    b.Block(Vec3(0), {0.29F, 0.14F, 0.002F}, ink);
    FlatRect(b, PRINT * 0.4F, {0.27F, 0.12F}, ground);
    FlatRound(b, PRINT * 0.6F, 0.046F, ink);
    FlatStar(b, PRINT * 0.8F, 0.034F, ground);
    b.Mirrored([&] { FlatRound(b, PRINT * 0.6F + RIGHT * 0.098F, 0.014F, ink, 8); });
}

void Cash(MeshBuilder& b) {
    for (int i = 0; i < 3; ++i) {
        // Turned first and shifted after, so the notes fan at 2, 19 and 36 degrees about a point
        // near one end. The step of 0.007 exceeds the 0.005 that a note's layers take up.
        b.Push({0, 0.01F, HELD.z - 0.007F * i}, {0, 180, 2.0F + 17 * i}).Push(RIGHT * 0.125F);
        Bill(b, Color::Hex(0xB4E8A8).Shaded(1 - 0.08F * i));
        b.Pop().Pop();
    }
}

/// A finger that beckons until the offer has been taken.
void AddHint(InteractableTouchable& offer) {
    Object& hint = offer.GetObject().AddChild("Hint");
    hint.Add<DrawGate>({[offer = Ref(&offer)](Vec3) { return !offer->Deactive(); }});
    AddTwinkle(hint, FORWARD * 0.05F, {0.34F, 0.2F, 0});

    const Ref<Object> finger = hint.AddChild("Finger");
    finger->Add<SpriteRenderer>({.sprite = Sprite::Load("Icons/Hand"), .size = Vec2(0.15F), .facesCamera = true});
    const auto tap = [finger](const Playhead& at) {
        // Half a sine wave: 0 at both ends of the loop, so it repeats without a jump, and 0.03 up
        // in the middle.
        finger->SetLocalPosition(FINGER + UP * (0.03F * std::sin(PI * at.progress)));
    };
    hint.Add<AnimationPlayer>({.clip = {.length = 0.7F, .loop = true, .pose = tap}, .playsAutomatically = true});
}

InteractableTouchable& AddOffer(Figure& figure, const std::string& name, Mesh::Recipe model) {
    // Stands at the middle of the offer, so that target and hint centre there; the model carries
    // its own offset from the hand.
    Object& offer = figure.GetObject().AddChild(name, OFFERING_HAND + HELD);
    offer.SetActive(false);
    figure.Hold(offer, Mesh::Shared("People/" + name, std::move(model)));
    Collider& target = offer.Add<Collider>({.shape = Shape::Box(TARGET_SIZE), .role = ColliderRole::Target});
    InteractableBase::Setup base = Focusable(target, EGuideMessage::DefaultInteractableObject);
    base.isAlwaysInteractable = true;
    auto& touchable = offer.Add<InteractableTouchable>({.base = base});
    AddHint(touchable);
    return touchable;
}

}

GuestHoldable& AddMeansOfPayment(Figure& figure) {
    return figure.GetObject().Add<GuestHoldable>(
        {.card = AddOffer(figure, "Card", Card), .money = AddOffer(figure, "Money", Cash)});
}

}
