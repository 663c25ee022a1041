/*
 * Compares printed and parsed numbers with tables of expected results, and checks that money adds
 * up in whole cents. The cases sit at the edges: halves, negative zero, the limits of a type and
 * text that is not quite a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Format.h"

using namespace Platform;

TEST(Format, PrintsNumbers) {
    // 1.005F is stored slightly below 1.005 and still prints as 1.01, so rounding follows the
    // short decimal form. A value that rounds to zero loses its minus. Doubled braces are no
    // escape, and an index without an argument is left as written.
    const std::pair<std::string, const char*> cases[] = {
        {Format("${0:F2}", 12.5F), "$12.50"},
        {ToText(1.005F, "F2"), "1.01"},
        {ToText(9.996, "F2"), "10.00"},
        {ToText(0.005, "F2"), "0.01"},
        {ToText(-0.004F, "F2"), "0.00"},
        {ToText(-0.0F), "0"},
        {ToText(0.1F), "0.1"},
        {ToText(1500.0F), "1500"},
        {ToText(1.5e20F), "1.5E+20"},
        {ToText(0.00001), "1E-05"},
        {ToText(-1234567, "N0"), "-1,234,567"},
        {ToText(2.5F, "0.##"), "2.5"},
        {ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {ToText(std::nanf(""), "F2"), "NaN"},
        {Format("{1:D2}:{0:00} {{2}} {7}", 5, 0, "x"), "00:05 {x} {7}"},
    };
    for (const auto& [printed, expected] : cases) EXPECT_EQ(printed, expected);
}

TEST(Format, PrintsMoneyWithEveryCentAndNeverInExponentForm) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {16739365, "167393.65"},
        {1250, "12.5"},
        {2000, "20"},
        {1'000'000'000, "10000000"},
        {5, "0.05"},
        {-500, "-5"},
        {-1, "-0.01"},
        {0, "0"},
        {123456789, "1234567.89"},
    };
    for (const auto& [cents, expected] : cases) EXPECT_EQ(ToText(Money::Cents(cents)), expected);
    EXPECT_EQ(Format("${0:F2}", Money::Cents(-1)), "$-0.01");
    EXPECT_EQ(Format("{0:N2}", Money::Cents(123456789)), "1,234,567.89");
    // 10.05 becomes 10.1: a half is rounded up here, unlike the half cents in FromReal.
    EXPECT_EQ(Format("{0:F1}", Money::Cents(1005)), "10.1");
}

TEST(Money, SumsExactlyAtAnyBalanceAndRoundsAFigureOnceToTheNearestEvenCent) {
    for (const double start : {0.0, 131'072.05, 99'999'999.95, 100'000'000.0}) {
        Money sum = Money::FromReal(start);
        // A million times ten cents is exactly 100,000 dollars; adding 0.1 as a double would
        // drift.
        for (int i = 0; i < 1'000'000; ++i) sum += Money::Cents(10);
        EXPECT_EQ(sum, Money::FromReal(start) + Money::Dollars(100'000)) << start;
        EXPECT_EQ(sum.InCents(), std::llround(start * 100) + 10'000'000) << start;
    }
    // Half a cent goes to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2.
    EXPECT_EQ(Money::FromReal(0.005), Money::Cents(0));
    EXPECT_EQ(Money::FromReal(0.015), Money::Cents(2));
    EXPECT_EQ(Money::Cents(1250).Times(0.4), Money::Cents(500));
    EXPECT_EQ(Money::Cents(1050).Times(0.1), Money::Cents(105));
    // Not-a-number turns into zero, and a huge figure stays large and positive instead of wrapping
    // round.
    EXPECT_EQ(Money::FromReal(std::nan("")), Money());
    EXPECT_GT(Money::FromReal(1e300), Money::Dollars(1'000'000'000'000));
}

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(Parse<double>(" -1.5e3 "), -1500);
    EXPECT_EQ(Parse<float>("12."), 12);
    EXPECT_EQ(Parse<int>("+7"), 7);
    // "1e99" is well formed but beyond the range of a float, just as 3000000000 is beyond a 32-bit
    // int, whose limit is 2147483647.
    for (const char* text : {"", " ", ".", "1,000", "nan", "inf", "1e99", "+-1"})
        EXPECT_FALSE(Parse<float>(text)) << text;
    EXPECT_FALSE(Parse<int>("3000000000"));
}
