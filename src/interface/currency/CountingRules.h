#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"

namespace Quillfern::inline UI {

/// When a counter pulses of itself while it counts, besides for each icon that lands.
enum class CountingPulse { EveryFrameWithoutFx, FirstFrame };

/// How a `CurrencyCounter` reckons with whole numbers. Other rules derive from these or have the same members.
template <class ValueType, class AmountType = double>
struct CountingRules {
    /// What is stored and shown.
    using Value = ValueType;
    /// Holds any sum or difference of values, and any share of one.
    using Amount = AmountType;

    /// When false, a loss is shown at once.
    static constexpr bool COUNTS_LOSSES = true;
    static constexpr CountingPulse PULSE = CountingPulse::EveryFrameWithoutFx;

    static Amount Widen(Value value) { return static_cast<Amount>(value); }
    static Amount Share(Amount change, float share) { return change * share; }

    /// Before the counter's own limits.
    static int IconCount(Amount change, float countPerValue) {
        constexpr float PLENTY = 1e6F;
        return static_cast<int>(std::nearbyint(std::min(PLENTY, countPerValue * static_cast<float>(std::abs(change)))));
    }

    /// What is shown of a counted amount: a whole number, and none below 0.
    static Value Shown(Amount amount) {
        constexpr Value HIGHEST = std::numeric_limits<Value>::max();
        const Amount whole = std::nearbyint(std::max<Amount>(amount, 0));
        return whole < Widen(HIGHEST) ? static_cast<Value>(whole) : HIGHEST;
    }

    static std::string Text(Value value) { return Format("{0:0}", value); }
};

}
