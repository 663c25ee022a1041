/*
 * Filters one sample per call and carries two state values to the next, so each sound needs its
 * own instance and its samples in order.
 */
#pragma once

#include <cmath>

#include "sounds/Signal.h"

namespace Sounds {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    static constexpr double FLAT = 0.707;

    double Low(double input, double hz, double q = FLAT) { return Step(input, hz, q).low; }
    double Band(double input, double hz, double q) { return Step(input, hz, q).band; }
    double High(double input, double hz, double q = FLAT) {
        const Output output = Step(input, hz, q);
        // The band output is already divided by q, so subtracting both parts leaves the high one.
        return input - output.band - output.low;
    }

private:
    struct Output {
        double low;
        double band;
    };

    Output Step(double input, double hz, double q) {
        // The frequency must stay below half the sample rate, where the tangent runs off to
        // infinity. At a quarter of it the gain is 1.
        const double gain = std::tan(TAU / 2 * hz / SAMPLE_RATE);
        const double band = (_band + gain * (input - _low)) / (1 + gain * (gain + 1 / q));
        const double low = _low + gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band / q};
    }

    double _band = 0;
    double _low = 0;
};

}
