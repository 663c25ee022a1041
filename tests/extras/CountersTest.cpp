/*
 * Puts three currency counters, for int, 64-bit and big integers, through one script of a gain and
 * a loss, then compares how two counting policies round their icon numbers.
 */
#include <gtest/gtest.h>

#include "extras/currency/CurrencyHUDBases.h"
#include "platform/ui/Label.h"
#include "support/Frames.h"

using namespace Platform;
using namespace Quillfern;
using namespace Testing;

namespace {

// Makes a counter base usable without a game around it: the hooks do nothing, and the stored value
// comes from `start`.
template <class Base>
struct Counter : Base {
    using Value = typename Base::Value;

    Counter(Label& label, Value start) : Base({.useAbsorbFx = false, .valueTMP = label}), start(std::move(start)) {}
    void RegistEvent(const Action<Value>&) override {}
    void UnregistEvent(const Action<Value>&) override {}
    void HookApplyValue_ForUI(const Value&) override {}
    void HookDestroy() override {}
    void HookFirstFrame() override {}
    void HookAbsorbParticle() override {}
    void PlayHaptic() override {}
    Value GetCurrencyValue_FromUserData() const override { return start; }

    Value start;
};

/// `start` is `lead` followed by "50".
template <class Base>
void ExpectGainsCountedAndLossesDropped(typename Base::Value start, const std::string& lead) {
    Object& object = Object::Create("Counter");
    auto& label = object.Add<Label>();
    auto& counter = object.Add<Counter<Base>>(label, start);
    EXPECT_EQ(Base::template GetFocusedHUD<Counter<Base>>().Get(), &counter);
    // With 50 on show, the first call leaves a gain of 11 to be counted. The second is 10 lower,
    // and that loss comes off at once, giving 40; the 11 then count up to 51.
    counter.Refresh(start + 11, false);
    counter.Refresh(start + 1, false);
    EXPECT_EQ(label.Text(), lead + "40");
    RunSeconds(0.1);
    // Comparing as text works because the numbers in between have equally many digits.
    EXPECT_GT(label.Text(), lead + "40");
    EXPECT_LT(label.Text(), lead + "51");
    RunSeconds(1);
    EXPECT_EQ(label.Text(), lead + "51");
}

TEST(FrameworkCounters, CountGainsDigitForDigitAndDropLossesAtOnce) {
    // The starts lie close to the top of each fixed-size type, and the last one needs 31 digits,
    // so lost precision would show in the text.
    ExpectGainsCountedAndLossesDropped<CurrencyHUDBase>(2'000'000'050, "20000000");
    ExpectGainsCountedAndLossesDropped<CurrencyHUDBase_Long>(9'000'000'000'000'000'050, "90000000000000000");
    ExpectGainsCountedAndLossesDropped<CurrencyHUDBase_BigInt>(BigInt::Pow(10, 30) + 50, "1" + std::string(28, '0'));
}

TEST(FrameworkCounters, OnlyTheExactOneRoundsItsIconsDown) {
    EXPECT_EQ((GainCounting<std::int64_t, long double>::IconCount(2, 0.8F)), 2);
    EXPECT_EQ(BigIntCounting::IconCount(2, 0.8F), 1);
    EXPECT_GT(BigIntCounting::IconCount(BigInt::Pow(10, 30), 0.8F), 30);
}

}
