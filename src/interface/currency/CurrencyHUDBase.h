/*
 * Binds the shared counter to two kinds of number: `int` with the default rules, and `Money` with
 * rules that keep every amount in its own type.
 */
#pragma once

#include "interface/currency/CurrencyCounter.h"

namespace Orvanstead {

struct WholeCounting : CountingRules<int> {};

/// Money, counted in exact cents. A debt is shown as it is.
struct CentCounting : CountingRules<Money, Money> {
    static constexpr CountingPulse PULSE = CountingPulse::FirstFrame;

    static Money Widen(Money value) { return value; }
    static Money Share(Money change, float share) { return change.Times(share); }
    // Only the number of icons goes through a real number, so rounding here cannot touch the
    // amount.
    static int IconCount(Money change, float countPerValue) {
        return CountingRules<double>::IconCount(change.ToReal(), countPerValue);
    }
    static Money Shown(Money amount) { return amount; }
    static std::string Text(Money value) { return Format("{0:F1}", value); }
};

using CurrencyHUDBase = CurrencyCounter<WholeCounting>;
using CurrencyHUDBase_Float = CurrencyCounter<CentCounting>;

}
