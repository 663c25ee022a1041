/*
 * Plays a small scene with fingers and checks how the player walks, looks, is held at a point,
 * uses things and carries a stack. The fixture builds the floor, the two touch panels and the
 * player, and its helpers feed fingers to Input and run frames so that they take effect. The tests
 * then compare positions and rotations, or read what the Thing and Stain components wrote down
 * about the calls they received.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "player/CameraDragPanel.h"
#include "player/PlayerUnit.h"
#include "player/carrying/InteractablePickupItem.h"
#include "player/interaction/FPSInteraction.h"
#include "player/interaction/IHoldInteractable.h"
#include "player/joystick/PanelJoypad.h"
#include "state/settings/GlobalGameSettings.h"
#include "support/Frames.h"

using namespace Orvanstead;
using namespace Testing;

namespace {

constexpr float EYE = 1.6F;
// The stick's finger lands here, and the stick offsets in the tests are counted from this point.
constexpr Vec2 ON_STICK{200, 200};

// Keeps only the latest focus call, as a word, but counts the uses, so that a double use shows.
struct Thing : Component, virtual IInteractable {
    void OnFocus(bool isFar) override { focus = isFar ? "far" : "near"; }
    void OutFocus() override { focus = "out"; }
    void Interact() override { ++uses; }
    bool IsAlwaysActive() const override { return isAlwaysActive; }

    std::string focus;
    int uses = 0;
    bool isAlwaysActive = false;
};

// Wants to be held for one second. The calls are appended to the story, so a test checks their
// order as well as their number.
struct Stain : Thing, IHoldInteractable {
    float HoldDuration() const override { return 1; }
    bool OnHoldStart() override {
        if (accepts) hand->SetSameTarget(true);
        return accepts;
    }
    void OnHoldComplete() override { story += "done "; }
    void OnHoldCancel() override { story += "cancel "; }

    Ref<FPSInteraction> hand;
    bool accepts = true;
    std::string story;
};

/// A player on a floor, with the joystick on the screen's left third and the look panel on the rest.
struct Player : testing::Test {
    Player() {
        // The floor is one metre thick and centred half a metre down, so its top is at y = 0.
        Solid({0, -0.5F, 0}, {100, 1, 100});
        screen.Add<EventSystem>();
        Canvas::OnScreen(screen, 0);
        auto& area = Panel(0, 0.33F);
        auto& base = RectTransform::AddChild(area.GetObject(), "base", {});
        knob = RectTransform::AddChild(base.GetObject(), "knob", {});
        auto& joypad =
            area.GetObject().Add<PanelJoypad>({.viewport = area, .defaultRoot = area, .frame = base, .pad = knob});

        unit = body.Add<PlayerUnit>({.camController = body.Add<FPSCameraController>({.mainCam = eyes.Add<Camera>()}),
                                     .characterController = body.Add<CharacterController>({}),
                                     .fpsInteraction = body.Add<FPSInteraction>(),
                                     .holdRoot = eyes.AddChild("hand", {0, -0.4F, 0.8F})});
        // The unit needs the joypad and the look panel needs the unit's camera controller, hence
        // the order: joypad, unit, look panel.
        unit->Init(joypad);
        Panel(0.33F, 1).GetObject().Add<CameraDragPanel>().Init(unit->CamController());
        RunFrames();
    }

    // Left and right are fractions of the screen's width; the panel takes the full height.
    RectTransform& Panel(float left, float right) {
        auto& panel = RectTransform::AddChild(screen, "panel", RectLayout::Between({left, 0}, {right, 1}));
        panel.GetObject().SetLayer(Layer::Default);
        return panel;
    }

    static Object& Solid(Vec3 center, Vec3 size = Vec3(0.5F)) {
        Object& object = Object::Create("solid");
        object.SetPosition(center);
        object.Add<Collider>({.shape = Shape::Box(size)});
        return object;
    }

    // A kinematic box in the air, away from the player, with three cans and one object "all" under
    // it. Which of these is active tells whether the stack is carried.
    static InteractablePickupItem& Stack() {
        Object& box = Solid({5, 1, 5}, Vec3(0.3F));
        PickupItemData data{.units = {}, .itemType = EPickupItemType::Can2};
        for (int i = 0; i < 3; ++i) data.units.emplace_back(box.AddChild("can").Add<PickupUnit>());
        return box.Add<InteractablePickupItem>({.base = {.collider = box.Get<Collider>()},
                                                .rigidbody = box.Add<RigidBody>({.isKinematic = true}),
                                                .data = data,
                                                .allObject = box.AddChild("all")});
    }

    static Vec2 Centre() { return Screen::Size() / 2.0F; }

    // The default time makes a tap, a longer one a hold. The frames after the release let it be
    // handled before the test looks.
    static void Press(Vec2 point, double seconds = 0.01) {
        Input::PressFinger(1, point);
        RunSeconds(seconds);
        Input::ReleaseFinger(1);
        RunFrames(2);
    }

    /// Leaves the finger down.
    static void Drag(int finger, Vec2 from, Vec2 by) {
        Input::PressFinger(finger, from);
        RunFrames();
        Input::MoveFinger(finger, from + by);
        RunFrames(2);
    }

    // Sixty frames count as one second, so the distance covered can be read as a speed.
    Vec3 WayInASecond() const {
        const Vec3 before = body.Position();
        RunFrames(60);
        return body.Position() - before;
    }

    // These initializers run before the constructor's body and in this order; the eyes are a child
    // of the body, so the body must stay above them.
    Object& screen = Object::Create("screen");
    Object& body = Object::Create("player");
    Object& eyes = body.AddChild("eyes", UP* EYE);
    Ref<PlayerUnit> unit;
    Ref<RectTransform> knob;
};

}

TEST_F(Player, WalksAsTheStickSaysWhileAnotherFingerLooks) {
    Drag(1, ON_STICK, {0, 10});
    // Looking 90 degrees to the right makes +x the way forward and -z the way to the right, which
    // the expected ways below rely on.
    Drag(2, Centre(), {375, 300});
    EXPECT_LT(Angle(eyes.Rotation(), Euler(-30, 90, 0)), 0.1F);

    // Ten pixels are too few to move. Sixty give 1.5 metres a second, 120 give the full 3, and 400
    // give no more than that.
    const struct {
        Vec2 stick;
        Vec3 way;
    } cases[] = {{{0, 10}, {0, 0, 0}}, {{0, 60}, {1.5F, 0, 0}}, {{0, -120}, {-3, 0, 0}}, {{400, 0}, {0, 0, -3}}};
    for (const auto& each : cases) {
        Input::MoveFinger(1, ON_STICK + each.stick);
        RunFrames(2);
        EXPECT_LT(Distance(WayInASecond(), each.way), 0.01F) << each.stick.x << ", " << each.stick.y;
    }
    // The last case left the finger 400 pixels to the right, but the knob stops at 120, where full
    // speed is reached.
    EXPECT_LT(Distance(knob->AnchoredPosition(), Vec2(120, 0)), 0.01F);

    Drag(3, {100, 400}, {0, 50});
    Input::ReleaseFinger(3);
    EXPECT_NEAR(WayInASecond().z, -3, 0.01) << "a second finger on the stick's area changes nothing";
    Input::ReleaseFinger(1);
    EXPECT_EQ(WayInASecond(), Vec3(0));
}

TEST_F(Player, IsHeldAtAPointUntilItReturns) {
    Object& point = Object::Create("desk");
    point.SetPosition({4, 0, 4});
    point.SetEulerAngles({-10, 200, 0});
    // Walks a little away from the start and leaves the stick pushed, so the hold has to withstand
    // a finger that still asks to walk.
    Drag(1, ON_STICK, {0, 120});
    const Vec3 left = body.Position();

    unit->MoveToInteractionPoint(point);
    Drag(2, Centre(), {200, 0});
    RunSeconds(1);
    EXPECT_EQ(body.Position(), point.Position());
    EXPECT_LT(Angle(eyes.Rotation(), point.Rotation()), 0.1F);

    unit->ReturnToBackPoint();
    RunSeconds(1);
    // Finger 1 is still down and pushed up, yet the player stays where it was put back. Walking is
    // checked below with a new finger on the stick.
    EXPECT_LT(Distance(body.Position(), left), 0.001F);
    unit->SetPosition(point);
    // The point gave a pitch of -10, and dragging 100 pixels down adds 17, which makes 7. The yaw
    // of 200 stays.
    Drag(3, Centre(), {0, -100});
    EXPECT_LT(Angle(eyes.Rotation(), Euler(7, 200, 0)), 0.1F);
    Drag(4, ON_STICK, {0, 120});
    EXPECT_NEAR(Length(WayInASecond()), 3, 0.01);
}

TEST_F(Player, TurnsBackWhenCalledToAPointOnTheWayFromIt) {
    Object& point = Object::Create("desk");
    point.SetPosition({4, 0, 4});
    unit->MoveToInteractionPoint(point);
    RunSeconds(1);
    unit->ReturnToBackPoint();
    // Short enough to catch the player on its way back. The full second after the new call gives a
    // return that was still running the time to spoil the result.
    RunSeconds(0.1F);

    unit->MoveToInteractionPoint(point);
    RunSeconds(1);
    EXPECT_EQ(body.Position(), point.Position());
    EXPECT_TRUE(unit->IsFrozen());
}

TEST_F(Player, OneTapIsOneUseOfWhatMayBeUsed) {
    const float reach = 3;
    GameTuning tuning;
    tuning.maxRecognitionDistance = 8;
    tuning.maxInteractionDistance = reach;
    GlobalGameSettings settings(tuning);
    settings.Init();

    Object& object = Solid(Vec3(0));
    auto& thing = object.Add<Thing>();
    Object& button = RectTransform::AddChild(screen, "button").GetObject();
    button.Add<Image>({});

    // The near face of the half-metre cube is at 2.75 or 3.75 metres, on either side of the reach
    // of 3 but within the recognition distance of 8. The farther one can be used only if it is
    // always active, and a covering button stops even that.
    const struct {
        float distance;
        bool isAlwaysActive, isCovered, isMissed;
        int uses;
    } cases[] = {{reach, false, false, false, 1},     {reach, false, false, true, 0},
                 {reach, false, true, false, 0},      {reach, true, false, false, 1},
                 {reach + 1, false, false, false, 0}, {reach + 1, true, false, false, 1},
                 {reach + 1, true, true, false, 0}};
    for (const auto& each : cases) {
        object.SetPosition({0, EYE, each.distance});
        button.SetActive(each.isCovered);
        thing.isAlwaysActive = each.isAlwaysActive;
        Press(Centre() + Vec2(each.isMissed ? 300 : 0, 0));
        // The exchange resets the count for the next row, and the pointer difference prints the
        // row's index on failure.
        EXPECT_EQ(std::exchange(thing.uses, 0), each.uses) << &each - cases;
        // Covered and missed rows expect focus too, since it follows the view and not the finger.
        EXPECT_EQ(thing.focus, each.distance > reach ? "far" : "near");
    }
    // A plain solid in front of the thing takes it out of view, which must end the focus.
    Solid({0, EYE, 1});
    RunFrames();
    EXPECT_EQ(thing.focus, "out");
}

TEST_F(Player, AHoldCompletesOnlyIfAcceptedAndKept) {
    auto& stain = Solid({0, EYE, 1}).Add<Stain>();
    stain.hand = unit->FPSInteraction();
    // Two holds of 0.9 seconds would make 1.8 together, so this also shows that an unfinished hold
    // leaves no progress to the next one.
    Press(Centre(), 0.9);
    Press(Centre(), 0.9);
    EXPECT_EQ(std::exchange(stain.story, {}), "cancel cancel ");
    // Three seconds would be enough for three completions, but one is expected, and the release
    // still reports a cancel after it.
    Press(Centre(), 3);
    EXPECT_EQ(std::exchange(stain.story, {}), "done cancel ");

    stain.accepts = false;
    // Stain makes this call itself only when it accepts. Made here by hand, it leaves the refusal
    // as the one thing that can prevent completion.
    stain.hand->SetSameTarget(true);
    Press(Centre(), 3);
    EXPECT_EQ(stain.story, "cancel ");
    EXPECT_EQ(stain.uses, 0);
}

TEST_F(Player, CarriesOneStackAndDropsItOnItsOwnSideOfAWall) {
    // The wall fills z from 0.35 to 0.45, and the hand is at 0.8, so a carried box is beyond the
    // wall while the player stands before it.
    Solid({0, 1.5F, 0.4F}, {20, 3, 0.1F});
    HeldItemStackSystem& slot = *unit->HeldItemStack();
    auto& stack = Stack();
    Object& box = stack.GetObject();
    ASSERT_TRUE(slot.TryPickup(stack, Vec3(0)));
    RunSeconds(0.6);
    EXPECT_EQ(slot.CurrentItemType(), EPickupItemType::Can2);
    EXPECT_EQ(box.Position(), unit->HoldRoot()->Position());
    EXPECT_TRUE(box.Find("all")->IsActiveSelf());
    EXPECT_FALSE(box.Find("can")->IsActiveSelf());

    // A pickup with a full hand is refused and also drops what was held, so the slot is empty
    // afterwards.
    EXPECT_FALSE(slot.TryPickup(Stack(), Vec3(0)));
    EXPECT_FALSE(slot.HasItem());
    RunSeconds(3);
    // The box must land on the player's side of the wall, resting at half its height of 0.3.
    EXPECT_LT(box.Position().z, 0.35F);
    EXPECT_NEAR(box.Position().y, 0.15, 0.02);

    ASSERT_TRUE(slot.TryPickup(stack, Vec3(0)));
    // The slot is free at once, but the callback comes only when the box has arrived, so the box
    // is still active right after the call.
    slot.ReturnOrDestroyItem(Vec3(0), {}, [&] { box.SetActive(false); });
    EXPECT_EQ(slot.CurrentItemType(), EPickupItemType::None);
    EXPECT_TRUE(box.IsActiveSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(box.IsActiveSelf());
    EXPECT_TRUE(box.Find("can")->IsActiveSelf());
}
