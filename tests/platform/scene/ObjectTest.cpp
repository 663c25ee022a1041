/*
 * Pins down how scene objects live, where they sit and how rectangles follow their parents.
 * Witness writes each hook it receives to a shared log, so a test can compare the whole order of
 * calls as one string. Activation takes effect at once, whereas start, update and destruction wait
 * for RunFrames to carry the world forward. The placement and layout tests need no frames, as
 * positions are expected to be right immediately after a change.
 */
#include <gtest/gtest.h>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"
#include "support/Frames.h"

using namespace Platform;
using namespace Testing;

namespace {

// Shared by all Witness objects and only ever appended to.
std::string trace;

class Witness : public Behaviour {
public:
    struct Setup {
        Action<> onDestroy;
    };
    explicit Witness(Setup setup = {}) : _setup(std::move(setup)) {}

private:
    void OnCreate() override { trace += "create "; }
    void OnEnable() override { trace += "enable "; }
    void OnStart() override { trace += "start "; }
    void Update() override { trace += "update "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override {
        trace += "destroy ";
        // The first test leaves this action empty, so calling an empty Action has to be harmless.
        _setup.onDestroy();
    }

    Setup _setup;
};

TEST(Object, HooksWaitForTheRecipeAndForActivation) {
    const Template<Witness> witness("Witness", [](Object& root) {
        root.Add<Witness>();
        // Switched off within the recipe, so even the create hook has to wait until the copy is
        // activated.
        root.SetActive(false);
        trace += "built ";
    });
    const Ref<Witness> copy = witness.Instantiate();
    RunFrames();
    EXPECT_EQ(trace, "built ");

    copy->GetObject().SetActive(true);
    copy->SetEnabled(false);
    copy->SetEnabled(true);
    copy->GetObject().Destroy();
    // Destroy only marks the object: the reference holds until a frame runs, and the log below
    // shows start and update still coming before disable and destroy.
    EXPECT_TRUE(copy);
    RunFrames(2);
    EXPECT_FALSE(copy);
    EXPECT_EQ(trace, "built create enable disable enable start update disable destroy ");
}

TEST(Object, WhatIsDestroyedTogetherCanStillBeReachedAndMayDestroyMore) {
    Object& parent = Object::Create("Parent");
    const Ref<Object> child = parent.AddChild("Child");
    const Ref<Object> other = Object::Create("Other");
    bool sawChild = false;
    parent.Add<Witness>({.onDestroy = [&] {
        // The child was marked before its parent, yet it must still be reachable here: nothing is
        // released until the hooks have run.
        sawChild = static_cast<bool>(child);
        other->Destroy();
    }});
    child->Destroy();
    parent.Destroy();
    // A second Destroy must change nothing.
    parent.Destroy();
    // One frame has to suffice even for the object that was marked during the teardown itself.
    RunFrames();
    EXPECT_TRUE(sawChild);
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST(Object, PlacementIsLeftHandedAndSurvivesANewParent) {
    Object& parent = Object::Create("Parent").AddChild("Turned", {1, 0, 0}, {0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    Object& child = parent.AddChild("Child", FORWARD, {30, 0, 10});
    // The yaw of 90 turns FORWARD to +X and the scale doubles it: 1 + 2 * 1 = 3.
    EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5);
    // A positive pitch looks down.
    EXPECT_LT(child.Forward().y, 0);

    // Without a parent local and world values are the same, so the placement must now show as
    // local: yaw 90 joins pitch 30 and roll 10, and the scale of 2 is taken over.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), {3, 0, 0}), 1e-5);
    EXPECT_LT(Distance(child.LocalEulerAngles(), {30, 90, 10}), 1e-3);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    EXPECT_LT(Angle(LookRotation(child.Forward(), child.Up()), child.Rotation()), 1e-2);
}

TEST(RectTransform, FollowsItsParentAndItsObject) {
    auto& screen = RectTransform::Place(Object::Create("Screen"), RectLayout::At(Anchor::BottomLeft, {}, {800, 600}));
    auto& panel = RectTransform::AddChild(screen.GetObject(), "Panel", RectLayout::Fill(10));
    auto& close =
        RectTransform::AddChild(panel.GetObject(), "Close", RectLayout::At(Anchor::TopRight, {-5, -5}, {40, 20}));
    // The panel covers (10, 10) to (790, 590). The button's top right corner is 5 inside that, at
    // (785, 585), and its size of 40 by 20 leads to (745, 565).
    EXPECT_EQ(close.WorldPoint(Anchor::BottomLeft), Vec3(745, 565, 0));

    // Moving the object by world position must rewrite the anchored offset, here 780 - 790 = -10
    // and 590 - 590 = 0. That offset is then kept when the screen changes size: the panel's corner
    // moves to (390, 990) and the button's to (380, 990).
    close.GetObject().SetPosition({780, 590, 0});
    screen.SetSize({400, 1000});
    EXPECT_EQ(panel.Size(), Vec2(380, 980));
    EXPECT_EQ(close.AnchoredPosition(), Vec2(-10, 0));
    EXPECT_EQ(close.WorldPoint(Anchor::TopRight), Vec3(380, 990, 0));
}

}
