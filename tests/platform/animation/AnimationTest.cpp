/*
 * Checks curves, tweens, animators and the clip player by running a counted number of frames and
 * comparing the values they produce. A frame lasts a sixtieth of a second at normal time scale, so
 * 30 frames stand for half a second. Callbacks write into local variables, and an odd starting
 * value such as -1 reveals whether anything was written at all.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Curve.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Object.h"
#include "support/Frames.h"

using namespace Platform;
using namespace Testing;

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    EXPECT_FLOAT_EQ(Curve()(0.3F), 0.3F);
    EXPECT_FLOAT_EQ(Curve::EaseIn()(0.5F), 0.25F);
    // The keys are given out of order on purpose. Between times 1 and 3 the slopes of 2 and -2
    // raise the curve from 0 to 1 at time 2; outside them the end values hold.
    const Curve hill({{3, 0, -2, -2}, {1, 0, 2, 2}});
    for (const auto& [time, value] : {std::pair{-5.0F, 0.0F}, {1.5F, 0.75F}, {2.0F, 1.0F}, {9.0F, 0.0F}}) {
        EXPECT_FLOAT_EQ(hill(time), value) << time;
    }
}

TEST(Tween, EndsExactlyOrWhereItIsStopped) {
    Object& object = Object::Create("thing");
    int completions = 0;
    const Tween move = Tween::Move(object, {0.1F, 0, 7}, 1, Ease::OutCubic).OnComplete([&] { ++completions; });
    RunFrames(30);
    // Halfway in time, the cubic ease has covered 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way.
    EXPECT_NEAR(object.Position().z, 7 * 0.875, 0.01);
    move.Complete();
    // Completing a finished tween again must not raise its handler twice.
    move.Complete();
    EXPECT_EQ(object.Position(), Vec3(0.1F, 0, 7));
    EXPECT_EQ(completions, 1);

    float killed = 0;
    float orphaned = 0;
    const Tween first = Tween::Value(object, 0.0F, 1.0F, 1, Ease::Linear, [&](float value) { killed = value; });
    Tween::Run(object, 1, Ease::Linear, [&](float t) { orphaned = t; }).OnComplete([&] { ++completions; });
    RunFrames(15);
    first.Kill();
    RunFrames(14);
    // Destruction lets one more frame through: 15 and 14 frames make 29, yet the value reaches
    // 30/60 = 0.5. The tween then ends with its object and its completion handler is not called.
    object.Destroy();
    RunSeconds(2);
    EXPECT_NEAR(killed, 0.25, 0.001);
    EXPECT_NEAR(orphaned, 0.5, 0.001);
    EXPECT_EQ(completions, 1);
}

TEST(Animator, ASwitchTurnsRoundMidwayAndThenSleeps) {
    float amount = -1;
    std::string events;
    auto& animator = Object::Create("door").Add<Animator>();
    animator.AddSwitch({"IsOpen", 1, Ease::Linear, [&](float value) { amount = value; }, "opened", "closed"});
    animator.On("opened").Add([&] {
        events += "o";
        // Turning the switch back from inside its own event must work, so that one opening leads
        // to one closing.
        animator.SetBool("IsOpen", false);
    });
    animator.On("closed").Add([&] { events += "c"; });

    animator.SetBool("IsOpen", true);
    RunFrames(30);
    // The switch turns round from where it stands: up to 0.5 in 30 frames, then down by 0.25 in
    // 15. Neither end is reached, so no event is raised yet.
    animator.SetBool("IsOpen", false);
    RunFrames(15);
    EXPECT_NEAR(amount, 0.25, 0.001);
    animator.SetBool("IsOpen", true);
    RunSeconds(3);
    EXPECT_EQ(events, "oc");
    EXPECT_EQ(amount, 0);

    // A marker value: it would be overwritten if the animator still applied its pose while at
    // rest.
    amount = -1;
    RunFrames(5);
    EXPECT_EQ(amount, -1);
}

TEST(Animator, RunsStatesAndEventsWithoutPosingADecoration) {
    float arm = -1;
    int waves = 0;
    const auto hold = [&](float height) {
        // height is copied because it is gone once hold returns, while arm outlives the poses.
        // Blending by weight lets a later state mix with what an earlier one wrote.
        return [&, height](const Playhead& at) { arm = Lerp(arm, height, at.weight); };
    };
    Object& figure = Object::Create("figure");
    auto& animator = figure.Add<Animator>({.isDecoration = true})
                         .AddState("Idle", {.length = 2, .loop = true, .pose = hold(0)})
                         .AddState("Wave", {.length = 1, .pose = hold(10), .events = {{1, "waved"}}})
                         .AddTransition({.from = "Idle", .to = "Wave", .when = {{"Hello"}}, .fade = 0.5F})
                         .AddTransition({.from = "Wave", .to = "Idle"});
    animator.On("waved").Add([&] { ++waves; });

    animator.SetTrigger("Hello");
    // The first frame picks up the trigger and the other 15 cover half of the 0.5 second fade, so
    // Wave weighs 0.5 and puts the arm at 5. A decoration is not posed until ApplyPose is called.
    RunFrames(16);
    EXPECT_EQ(arm, -1);
    animator.ApplyPose();
    EXPECT_NEAR(arm, 5, 0.01);

    figure.SetActive(false);
    RunSeconds(5);
    figure.SetActive(true);
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Wave");
    // One frame now spans more than the whole Wave clip, and the event at its very end must still
    // be raised, exactly once.
    Time::SetScale(100);
    RunFrames(10);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(waves, 1);
}

TEST(Animator, CanStartAfreshEachTimeItIsShown) {
    int shows = 0;
    Object& notice = Object::Create("notice");
    auto& animator = notice.Add<Animator>({.rewindsWhenDisabled = true})
                         .AddState("Hidden")
                         .AddState("Shown", {.length = 1, .events = {{0, "shown"}}})
                         .AddTransition({.to = "Shown", .when = {{"IsShow"}}});
    animator.On("shown").Add([&] { ++shows; });
    for (int round = 1; round <= 2; ++round) {
        notice.SetActive(true);
        animator.SetBool("IsShow", true);
        RunSeconds(2);
        EXPECT_EQ(shows, round);
        notice.SetActive(false);
    }
}

TEST(AnimationPlayer, RaisesTheEventsOfEveryRoundOfALongFrame) {
    std::string events;
    auto& player = Object::Create("brush").Add<AnimationPlayer>(
        {.clip = {.length = 0.3F, .loop = true, .events = {{0, "a"}, {0.2F, "b"}}}});
    player.OnEvent.Add([&](const std::string& name) { events += name; });
    player.Play();
    // One frame now lasts a full second. With a length of 0.3, "a" falls at 0, 0.3, 0.6 and 0.9
    // and "b" at 0.2, 0.5 and 0.8, which gives abababa.
    Time::SetScale(60);
    RunFrames();
    player.Stop();
    RunFrames();
    EXPECT_EQ(events, "abababa");
}
