/*
 * Sets the arithmetic for three currency counters built from one template: `int`, 64-bit and
 * `BigInt` amounts. The two native ones take their rules from `CountingRules` and change only how
 * a loss is treated, while `BigIntCounting` derives from nothing and has to supply its rules
 * itself.
 */
#pragma once

#include <algorithm>

#include "interface/currency/CountingRules.h"
#include "interface/currency/CurrencyCounter.h"
#include "platform/system/BigInt.h"

namespace Quillfern::inline UI {

/// Gains are counted up; a loss shows at once.
template <class Value, class Amount>
struct GainCounting : CountingRules<Value, Amount> {
    static constexpr bool COUNTS_LOSSES = false;
};

/// The same in exact arithmetic: shares are ten-thousandths, rounded down.
struct BigIntCounting {
    using Value = BigInt;
    using Amount = BigInt;

    static constexpr int BIG_INTEGER_CALC_FACTOR = 10000;
    static constexpr bool COUNTS_LOSSES = false;
    static constexpr CountingPulse PULSE = CountingPulse::EveryFrameWithoutFx;

    static BigInt Widen(const BigInt& value) { return value; }
    static BigInt Shown(const BigInt& amount) { return amount > BigInt(0) ? amount : BigInt(0); }
    static std::string Text(const BigInt& value) { return value.ToString(); }

    // The float is first cut to whole ten-thousandths, then multiplied before the division, so
    // that small amounts keep their precision. A change of 250 at 0.5 gives 250 * 5000 / 10000 =
    // 125; a share below 0.0001 gives 0.
    static BigInt Share(const BigInt& change, float share) {
        return change * static_cast<std::int64_t>(share * BIG_INTEGER_CALC_FACTOR) / BIG_INTEGER_CALC_FACTOR;
    }

    static int IconCount(const BigInt& change, float countPerValue) {
        const std::int64_t count = Share(change, countPerValue).ToInt64();
        // A loss gives no icons, and a count too large for an `int` stops at its maximum.
        return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
    }
};

using CurrencyHUDBase = CurrencyCounter<GainCounting<int, double>>;
using CurrencyHUDBase_Long = CurrencyCounter<GainCounting<std::int64_t, long double>>;
using CurrencyHUDBase_BigInt = CurrencyCounter<BigIntCounting>;

}
