/*
 * Checks the helpers for waits, callbacks, class logging, arithmetic and prefab loading. The wait
 * tests run a coroutine on a host object and measure unscaled time while frames are stepped, so a
 * change of the time scale shows in the figures. The logging and loading tests start a capture
 * first and compare what it collected, in order.
 */
#include <gmock/gmock.h>

#include "foundation/behaviours/BehaviourBase.h"
#include "foundation/behaviours/BehaviourExtensions.h"
#include "foundation/logging/LogClassPrinter.h"
#include "foundation/math/MathUtil.h"
#include "foundation/objects/ObjectUtil.h"
#include "foundation/text/CollectionExtensions.h"
#include "foundation/waits/CoroutineUtil.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Quillfern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Host : BehaviourBase {};

/// How long the wait lasts for the player, up to a limit of 3 seconds.
double SecondsOf(Routine wait) {
    Host& host = Object::Create("Host").Add<Host>();
    // Unscaled time also runs on at scale 0, which keeps the limit below working for waits that
    // stand still.
    const double start = Time::Unscaled();
    const RoutineHandle handle = host.StartCoroutine(std::move(wait));
    // The verdict is ignored because running into the limit is a valid result, seen by the caller
    // as 3. Stop then ends a wait that is still going, so that it does not run on into the next
    // measurement.
    std::ignore = Testing::RunUntil("the wait to end", 3, [&] { return !handle; });
    handle.Stop();
    return Time::Unscaled() - start;
}

// The result is the opposite of its first argument until the delay is over, and equal to it from
// then on. The delay counts from the call of Flips, not from the first check, so it is made right
// where its wait starts.
CoroutineUtil::Predicate Flips(bool to, double afterSeconds) {
    return [to, when = Time::Unscaled() + afterSeconds] { return (Time::Unscaled() >= when) == to; };
}

TEST(CoroutineUtil, TimeAndConditionCombine) {
    using namespace CoroutineUtil;
    constexpr double FRAME = 0.02;
    // "Or" ends with whichever comes first, "And" with whichever comes last: one second with a
    // flip at 0.5 gives 0.5 and 1.
    EXPECT_NEAR(SecondsOf(WaitForSecondsOrUntil(1, Flips(true, 0.5))), 0.5, FRAME);
    EXPECT_NEAR(SecondsOf(WaitForSecondsOrWhile(1, Flips(false, 2))), 1, FRAME);
    EXPECT_NEAR(SecondsOf(WaitForSecondsAndUntil(1, Flips(true, 0.5))), 1, FRAME);
    EXPECT_NEAR(SecondsOf(WaitForSecondsAndWhile(1, Flips(false, 2))), 2, FRAME);
    // A null condition leaves the decision to the time. With no time to wait either, the routine
    // ends before a frame passes, hence the exact 0.
    EXPECT_NEAR(SecondsOf(WaitForSecondsOrUntil(1, nullptr)), 1, FRAME);
    EXPECT_EQ(SecondsOf(WaitUntil(nullptr)), 0);
    EXPECT_EQ(SecondsOf(WaitForSeconds(0)), 0);

    Time::SetScale(2);
    EXPECT_NEAR(SecondsOf(WaitForSeconds(1)), 0.5, FRAME);
    Time::SetScale(0);
    // Scaled time stands still, so this wait runs into the limit of 3 seconds, while the unscaled
    // and realtime ones below still take 1.
    EXPECT_NEAR(SecondsOf(WaitForSeconds(1)), 3, FRAME);
    EXPECT_NEAR(SecondsOf(WaitForSecondsUnscaled(1)), 1, FRAME);
    EXPECT_NEAR(SecondsOf(WaitForSecondsRealtimeAndUntil(1, Flips(true, 0))), 1, FRAME);
}

TEST(BehaviourExtensions, WithoutARoutineTheCallbackComesNextFrame) {
    int calls = 0;
    BehaviourExtensions::Invoke(Object::Create("Host").Add<Host>(), {}, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Testing::RunFrames();
    EXPECT_EQ(calls, 1);
}

TEST(LogClassPrinter, TagsAndMarksItsLines) {
    const Testing::LogCapture log;
    LogClassPrinter printer("Desk", "2266bb");
    printer.GetFuncPrinter("Pay").Begin();
    printer.GetFuncPrinter("Pay").Call("Count", "coins");
    printer.GetFuncPrinter("Pay").Error("short");
    // Switched off before End, so no END line may appear in the lists below.
    printer.SetEnable(false);
    printer.GetFuncPrinter("Pay").End();

    EXPECT_EQ(printer.ColorHex(), "#2266bb");
    EXPECT_THAT(log.others, ElementsAre("[Quillfern.Desk.Pay] BEGIN", "[Quillfern.Desk.Pay] CALL | Count | coins"));
    EXPECT_THAT(log.errors, ElementsAre("[Quillfern.Desk.Pay] short"));
}

TEST(MathUtil, EdgesAreExact) {
    // The exact value is 10 - 5.5 = 4.5, and the whole-number form gives 4. In the next line the
    // factor 2 is held at 1.
    EXPECT_EQ(MathUtil::Lerp(10, 0, 0.55F), 4);
    EXPECT_EQ(MathUtil::Lerp(0, 10, 2.0F), 10);
    EXPECT_EQ(MathUtil::Repeat(-1.0, 3.0), 2);
    EXPECT_EQ(MathUtil::PingPong(4.0, 3.0), 2);
    EXPECT_EQ(MathUtil::Repeat(7, 3, true), 1);
    // A range of zero width acts as a step, 0 below it and 1 from it on, instead of dividing by
    // zero.
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(5, 5, 4.9F), 0);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(5, 5, 5), 1);
    EXPECT_EQ(MathUtil::Calc_Percent_Between_A_and_B(10, 0, 5), 0.5F);
    // 10^10 does not fit 32 bits and wraps: 10000000000 - 2 * 4294967296 = 1410065408.
    EXPECT_EQ(MathUtil::PowInt(10, 10), 1410065408);
    EXPECT_EQ(CollectionExtensions::DoubleValue(" -1.5e3 "), -1500);
    EXPECT_EQ(CollectionExtensions::DoubleValue("1,000", 7), 7);

    double remainder = 0;
    // The quotient -3.5 is rounded down, not towards zero, which leaves a remainder of -7 + 8 = 1
    // with the divisor's sign.
    EXPECT_EQ(MathUtil::DivRem(-7.0, 2.0, remainder), -4);
    EXPECT_EQ(remainder, 1);
}

TEST(ObjectUtil, PlacesCopiesAndNamesWhatIsMissing) {
    const Testing::LogCapture log;
    Templates::Register("Hosts/1", [](Object& root) { root.Add<Host>().GetObject().SetLocalScale(Vec3(5)); });
    Templates::Register("Hosts/2", [](Object&) {});
    PrefabLoader::Instance().AddResourcePathes({&typeid(Host)}, {"Hosts/{0}"});
    Object& parent = Object::Create("Parent");
    parent.SetPosition({10, 0, 0});

    // The offset UP is added to the parent's place, and the template's scale of 5 is replaced by
    // 1.
    const Ref<Host> host = ObjectUtil::LoadAndInstantiate<Host>(1, parent, UP);
    EXPECT_EQ(host->GetObject().Position(), Vec3(10, 1, 0));
    EXPECT_EQ(host->GetObject().LocalScale(), Vec3(1));

    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Host>("Hosts/3", parent));
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Host>(2, parent));
    EXPECT_FALSE(ObjectUtil::LoadAndInstantiate<Host>(3, parent));
    // Hosts/1 and Hosts/2 are the registered paths, so the second child is the object made for
    // number 2: it stays under the parent although it has no Host to return.
    EXPECT_EQ(parent.ChildCount(), 2);
    EXPECT_THAT(log.errors,
                ElementsAre(HasSubstr("해당 컴포넌트를 찾을 수 없습니다"), HasSubstr("type: Host,  path: Hosts/3")));
}

}
}
