#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/Format.h"

using namespace Platform;

TEST(Format, PrintsNumbers) {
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

TEST(Format, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(Parse<double>(" -1.5e3 "), -1500);
    EXPECT_EQ(Parse<float>("12."), 12);
    EXPECT_EQ(Parse<int>("+7"), 7);
    for (const char* text : {"", " ", ".", "1,000", "nan", "inf", "1e99", "+-1"})
        EXPECT_FALSE(Parse<float>(text)) << text;
    EXPECT_FALSE(Parse<int>("3000000000"));
}
