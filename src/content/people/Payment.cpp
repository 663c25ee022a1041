#include "content/people/Payment.h"

#include "content/animations/Gestures.h"
#include "content/models/Strokes.h"
#include "content/people/Figure.h"
#include "content/scenes/Staging.h"
#include "hotel/guests/GuestHoldable.h"
#include "player/interaction/InteractableTouchable.h"

namespace Orvanstead::Content {
namespace {

/// From the hand to the middle of what it holds.
constexpr Vec3 HELD{-0.085F, 0.085F, 0.03F};
/// Far larger than the card, for a thumb.
constexpr Vec3 TARGET_SIZE{0.5F, 0.42F, 0.12F};
constexpr Vec3 PRINT{0, 0, -0.005F};

void Card(MeshBuilder& b) {
    const auto lit = [](Paint paint) { return Paint::Glow(paint, 0.6F); };
    b.Push(HELD, {0, 180, 0})
        .Plate(Vec3(0), {0.29F, 0.185F, 0.008F}, 0.022F, lit(Paint::Fade(Color::Hex(0x2456B8), Color::Hex(0x4C9BF0))));
    FlatRect(b, PRINT + Vec3(-0.085F, 0.025F, 0), {0.052F, 0.042F}, lit(MUSTARD));
    InRow(4, 0.052F, [&](float x, int) {
        FlatRect(b, PRINT + Vec3(x + 0.025F, -0.03F, 0), {0.04F, 0.014F}, lit(IVORY));
    });
    FlatStar(b, PRINT + Vec3(0.095F, 0.043F, 0), 0.03F, lit(IVORY));
    b.Pop();
}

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
        b.Push({0, 0.01F, HELD.z - 0.007F * i}, {0, 180, 2.0F + 17 * i}).Push(RIGHT * 0.125F);
        Bill(b, Color::Hex(0xB4E8A8).Shaded(1 - 0.08F * i));
        b.Pop().Pop();
    }
}

InteractableTouchable& AddOffer(Figure& figure, const std::string& name, Mesh::Recipe model) {
    Object& offer = figure.GetObject().AddChild(name, OFFERING_HAND + HELD);
    offer.SetActive(false);
    figure.Hold(offer, Mesh::Shared("People/" + name, std::move(model)));
    Collider& target = offer.Add<Collider>({.shape = Shape::Box(TARGET_SIZE), .role = ColliderRole::Target});
    InteractableBase::Setup base = Focusable(target, EGuideMessage::DefaultInteractableObject);
    base.isAlwaysInteractable = true;
    return offer.Add<InteractableTouchable>({.base = base});
}

}

GuestHoldable& AddMeansOfPayment(Figure& figure) {
    return figure.GetObject().Add<GuestHoldable>(
        {.card = AddOffer(figure, "Card", Card), .money = AddOffer(figure, "Money", Cash)});
}

}
