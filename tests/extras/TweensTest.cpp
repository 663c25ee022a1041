/*
 * Runs tweens, lerp coroutines, the keyed transformer and the waiters for a set time, then reads
 * what they have written. The fixture gives each test a `thing` to move, a `host` for coroutines
 * and a `done` counter that both callbacks raise. Captured log errors show whether a failure was
 * reported or passed quietly.
 */
#include <gmock/gmock.h>

#include "extras/tweens/SimpleLerp.h"
#include "extras/tweens/SimpleTransformer2.h"
#include "extras/tweens/TweenUtil.h"
#include "extras/waits/CoroutineWaiter.h"
#include "extras/waits/PassFlag.h"
#include "extras/waits/TimeoutCoroutineWaiter.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace Orvanstead;
using namespace Testing;
using namespace TweenUtil;
using testing::ElementsAre;

namespace {

struct Tweens : testing::Test {
    Object& thing = Object::Create("Thing");
    Behaviour& host = Object::Create("Host").Add<Behaviour>();
    int done = 0;
    // Both callbacks hold the fixture by pointer, so a job that keeps one must not run after the
    // test has ended.
    Action<> count = [this] { ++done; };
    Action<int> countKey = [this](int) { ++done; };
    LogCapture log;
};

TEST_F(Tweens, JobsMayFailOrRemoveThemselvesDuringAPass) {
    int steps = 0;
    int quitter = 0;
    const int failing =
        UpdateService::AddJob([&] { return steps == 0 ? true : throw std::runtime_error("broken"); }, countKey);
    // The job captures `quitter` by reference because its key is known only once AddJob has
    // returned.
    quitter = UpdateService::AddJob([&] { return !UpdateService::RemoveJob(quitter); }, countKey);
    UpdateService::AddJob([&] { return ++steps < 3; }, countKey);
    RunFrames(5);
    EXPECT_FALSE(UpdateService::ContainsJob(failing));
    EXPECT_EQ(steps, 3);
    // The one callback belongs to the job that ended by returning false on its third step. Neither
    // the throwing job nor the one that removed itself calls back.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(Tweens, ProgressFollowsTheTiming) {
    const struct {
        bool isLoop, isYoyo;
        double duration, time;
        float ratio;
    } cases[] = {{false, false, 2, 0.5, 0.25F}, {false, true, 2, 1.5, 0.5F},  {false, false, 2, 2.5, 1},
                 {false, true, 2, 2.5, 0},      {true, false, 2, 2.5, 0.25F}, {true, true, 2, 2.5, 0.5F},
                 {true, false, 0, 0.1, 1},      {true, true, 0, 0.1, 1}};
    for (const auto& [isLoop, isYoyo, duration, time, ratio] : cases) {
        // Starts outside the range 0 to 1, so a tween that wrote nothing would fail.
        float seen = -1;
        const auto write = [](float* to, float value) { *to = value; };
        const Params args = Params::Simple(isYoyo, duration);
        const Token token = isLoop ? LoopManual(&seen, args, write) : TweenManual(&seen, args, write);
        RunSeconds(time);
        EXPECT_NEAR(seen, ratio, 0.02F) << isLoop << isYoyo << time;
        // Stop reports whether the job was still running. It must also be called here, because a
        // loop left alive would go on writing to `seen` after the variable is gone.
        EXPECT_EQ(token.Stop(), isLoop || time < duration);
    }
    // The curve's last key, at 3, sets the duration.
    EXPECT_EQ(Params(TimeType::Real).SetCurve(Curve::Linear(0, 0, 3, 1)).secDuration, 3);
}

TEST_F(Tweens, OperationsWriteTheirPropertyAndEndWithTheirTarget) {
    const auto material = Material::Create({});
    TweenPosition(thing, host.GetObject().AddChild("Goal", {4, 0, 0}), false, 1);
    // Angles are interpolated as numbers, so two full turns are really made: a quarter of 720 is
    // 180 after one second.
    TweenRotation(thing, Vec3(0), Vec3(0, 720, 0), false, 4, countKey);
    TweenColor(material, Color::Black(), false, 1);
    const Token loop = LoopScale(thing, Vec3(3), true, 2);
    RunSeconds(1.01);
    EXPECT_EQ(thing.Position(), Vec3(4, 0, 0));
    EXPECT_NEAR(thing.EulerAngles().y, 180, 5);
    EXPECT_NEAR(thing.LocalScale().x, 3, 0.1F);
    EXPECT_EQ(material->color, Color::Black());
    EXPECT_THROW(TweenLookAt(thing, Ref<Object>(), false, 1), std::invalid_argument);
    // The rotation still has about three seconds to go, so destroying its target has to end it.
    // Its callback runs all the same, and nothing is logged.
    thing.Destroy();
    RunFrames(2);
    EXPECT_FALSE(loop.IsValid());
    EXPECT_EQ(done, 1);
    EXPECT_THAT(log.errors, ElementsAre());
}

/// Runs one list of values as a tween and as a loop, in both forms of timing. `read` must go to `end` and back.
void ExpectEveryForm(auto tween, auto loop, auto read, Vec3 end, auto&&... values) {
    constexpr float CLOSE = 0.06F;
    const Params yoyo = Params::Simple(true, 2);
    const std::function<Token()> forms[] = {[&] { return tween(values..., true, 2); },
                                            [&] { return tween(values..., Params(yoyo).SetBeginNow(), [](int) {}); },
                                            [&] { return loop(values..., true, 2); },
                                            [&] { return loop(values..., Params(yoyo).SetBeginNow()); }};
    // Forms 0 and 1 are tweens, 2 and 3 are loops. Since a yoyo of 2 seconds is at its end after 1
    // and back after 2, one more frame finishes the tweens and leaves the loops running. Stop then
    // also clears the way for the next form, which writes the same property.
    for (int form = 0; form < 4; ++form) {
        const Token token = forms[form]();
        const Vec3 start = read();
        RunSeconds(1);
        EXPECT_LT(Distance(read(), end), CLOSE) << form;
        RunSeconds(1);
        EXPECT_LT(Distance(read(), start), CLOSE) << form;
        RunFrames(1);
        EXPECT_EQ(token.Stop(), form >= 2);
    }
}

TEST_F(Tweens, EveryOperationReachesItsEndInItsOwnSpace) {
    // Seen from the world, the parent's forward is to the right.
    Object& parent = thing.AddChild("Parent", {0, 0, 5}, {0, 90, 0});
    const auto fresh = [&]() -> Object& { return parent.AddChild("Child"); };
    const auto check = [&](const char* name, auto tween, auto loop, auto read, Vec3 end, auto... values) {
        SCOPED_TRACE(name);
        // A new child per check keeps one operation's result out of the next one's start.
        Object& to = fresh();
        ExpectEveryForm(
            tween, loop, [&] { return std::invoke(read, to); }, end, to, values...);
    };
    const auto facing = [](const Object& to) { return to.Rotation() * FORWARD; };
    const Ref<Object> goal = thing.AddChild("Goal", {0, 0, 4.5F});
    check("to an object", TweenPosition, LoopPosition, &Object::Position, goal->Position(), goal);
    // Local forward is the world's right here, so the child goes from (0, 0, 5) to (1, 0, 5).
    check("local", TweenLocalPosition, LoopLocalPosition, &Object::Position, {1, 0, 5}, Vec3(0), FORWARD);
    check("scale", TweenScale, LoopScale, &Object::LocalScale, Vec3(1.5F), Vec3(1), Vec3(1.5F));
    check("look", TweenLookAt, LoopLookAt, facing, -FORWARD, goal);
    // The parent's 90 degrees turn local right into the world's backward direction. The local turn
    // below adds its own 90 to reach the same 180.
    check("local look", TweenLocalLookAt, LoopLocalLookAt, facing, -FORWARD, RIGHT);
    check("turn", TweenRotation, LoopRotation, facing, -FORWARD, Euler(0, 180, 0));
    check("local turn", TweenLocalRotation, LoopLocalRotation, facing, -FORWARD, Vec3(0, 90, 0));

    const auto channels = [](Color color) { return Vec3(color.r, color.g, color.b); };
    const Color yellow{1, 1, 0, 1};
    auto& image = fresh().Add<Image>();
    auto& sprite = fresh().Add<SpriteRenderer>({});
    ExpectEveryForm(
        TweenColor, LoopColor, [&] { return channels(image.Color()); }, {1, 1, 0}, image, yellow);
    ExpectEveryForm(
        TweenColor, LoopColor, [&] { return channels(sprite.Color()); }, {1, 1, 0}, sprite, Color::White(), yellow);
}

TEST_F(Tweens, AJobOfTheCallersOwnRunsUntilItIsInvalid) {
    struct Dial : ITweenJob {
        bool IsInvalid() const override { return isBroken; }
        void Set(float ratio) override { value = ratio; }
        // The values -1 and 2 lie outside the ratios, so they tell SetStart and SetEnd apart from
        // Set.
        void SetStart() override { value = -1; }
        void SetEnd() override { value = 2; }

        bool isBroken = false;
        float value = 0;
    };
    const auto dial = std::make_shared<Dial>();
    // A zero duration finishes inside the call: the end is already written and the returned token
    // is no longer valid.
    EXPECT_FALSE(TweenManual(dial, false, 0, countKey).IsValid());
    EXPECT_EQ(dial->value, 2);
    LoopManual(dial, false, 1, countKey);
    TweenManual(Ref(&thing), false, 1, [](Ref<Object> to, float ratio) { to->SetPosition(UP * ratio); });
    RunSeconds(1.5);
    dial->isBroken = true;
    RunSeconds(0.2);
    // The loop broke off at 1.5 seconds, a ratio of 0.5. Had it run on for the last 0.2 seconds,
    // the dial would show 0.7.
    EXPECT_NEAR(dial->value, 0.5F, 0.03F);
    EXPECT_EQ(thing.Position(), UP);
    // One call comes from the tween of zero duration and one from the loop that became invalid;
    // the other tween was given no callback.
    EXPECT_EQ(done, 2);
    EXPECT_THROW(TweenManual(JobPtr(), false, 1), std::invalid_argument);
}

TEST_F(Tweens, OnlyBezierRoutinesOvershootAndEmptyLoopsDoNotHang) {
    Object& flier = Object::Create("Flier");
    // Holds 1.3 from start to end, so a routine that does not clamp shows it after the first
    // frame.
    const Curve beyond = Curve::Linear(0, 1.3F, 1, 1.3F);
    host.StartCoroutine(SimpleLerp::Co_LerpPosition(thing, Vec3(0), RIGHT, beyond, 1, count));
    host.StartCoroutine(SimpleLerp::Co_LerpPoisionBezier(flier, Vec3(0), RIGHT / 2.0F, RIGHT, 1, beyond));
    host.StartCoroutine(SimpleLerp::Co_BounceScale(flier, Vec3(2), {}, 0, true));
    host.StartCoroutine(SimpleLerp::Co_LerpScale_Loop(thing, Vec3(1), Vec3(2), {}, 0.2F));
    EXPECT_EQ(thing.Position(), Vec3(0));
    RunFrames();
    EXPECT_EQ(thing.Position(), RIGHT);
    // The middle control point lies halfway, so the path is straight and 1.3 along it is x = 1.3.
    // When the time is up, the routine still lands exactly on its end point.
    EXPECT_NEAR(flier.Position().x, 1.3F, 1e-4F);
    RunSeconds(1.1);
    EXPECT_EQ(flier.Position(), RIGHT);
    EXPECT_EQ(thing.LocalScale(), Vec3(2));
    EXPECT_EQ(done, 1);
}

TEST_F(Tweens, TheTransformerMovesByKeyAndAlwaysCallsBack) {
    using Option = SimpleTransformer2::EOption;
    Object& pose = host.GetObject().AddChild("Pose", {2, 0, 0}, {0, 90, 0});
    auto& mover = host.GetObject().Add<SimpleTransformer2>(
        {.infos = {pose.Add<SimpleTransformInfo>("end")}, .curves = {{"line", {}}}});
    // The missing start key makes Change return false and log an error, yet the callback runs. It
    // is the first of the two counted below.
    EXPECT_FALSE(mover.Change(thing, Option::Position, 1, "lost", "end", "line", count));
    EXPECT_THAT(log.errors, ElementsAre("[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: lost"));
    mover.Change(thing, Option::Position | Option::Scale, 1, "end", "line", count);
    RunSeconds(0.5);
    EXPECT_NEAR(thing.Position().x, 1, 0.05F);
    RunSeconds(0.6);
    // Rotation was not among the options, so the 90 degrees of the end pose are left out.
    EXPECT_EQ(thing.Rotation(), NO_ROTATION);
    EXPECT_EQ(done, 2);
    mover.Shake(thing, 1, 4, 1, 0.5F, true);
    RunSeconds(0.2);
    EXPECT_GT(Distance(thing.Position(), pose.Position()), 0.5F);
    RunSeconds(1.3);
    EXPECT_EQ(thing.Position(), pose.Position());
}

TEST_F(Tweens, OnlyRealTimeWaitsRunOutWhileTheGameIsPaused) {
    CoroutineWaiter waiter;
    TimeoutCoroutineWaiter budget(1);
    PassFlag flag;
    waiter.Signal();
    // The signal given before the wait is kept and used up by it, so this routine is already over
    // when StartCoroutine returns. The next wait on the same waiter does have to wait.
    EXPECT_FALSE(host.StartCoroutine(waiter.Wait()));
    budget.Reset();
    Time::SetScale(0);
    const RoutineHandle waits[] = {host.StartCoroutine(waiter.Wait(1)), host.StartCoroutine(budget.Wait()),
                                   host.StartCoroutine(flag.Wait(1))};
    EXPECT_TRUE(waits[0]);
    RunSeconds(1.2);
    EXPECT_FALSE(waits[0]);
    // With the time scale at 0 the budget does not advance, while the other two waits have run out
    // in real time. It finishes once the scale is back at 1.
    EXPECT_TRUE(waits[1]);
    EXPECT_EQ(flag.Result(), PassFlag::EResult::Timeout);
    Time::SetScale(1);
    RunSeconds(1.2);
    EXPECT_TRUE(budget.IsTimeOut);
}

}
