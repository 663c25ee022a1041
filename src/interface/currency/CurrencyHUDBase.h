#pragma once

#include "interface/currency/CurrencyCounter.h"

namespace Orvanstead {

struct WholeCounting : CountingRules<int> {};

struct CentCounting : CountingRules<float> {
    static constexpr CountingPulse PULSE = CountingPulse::FirstFrame;

    static double Widen(float value) { return std::isfinite(value) ? value : 0; }

    static float Shown(double amount) {
        const auto value = static_cast<float>(std::min<double>(amount, std::numeric_limits<float>::max()));
        const float cents = std::nearbyint(value * 100);
        return std::isfinite(cents) ? cents / 100 : value;
    }

    static std::string Text(float value) { return Format("{0:F1}", value); }
};

using CurrencyHUDBase = CurrencyCounter<WholeCounting>;
using CurrencyHUDBase_Float = CurrencyCounter<CentCounting>;

}
