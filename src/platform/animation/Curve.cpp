/*
 * Builds curves from keys kept in order of time, and evaluates them by finding the two keys around
 * a moment and blending their values and slopes.
 */
#include "platform/animation/Curve.h"

#include <algorithm>

namespace Platform {

Curve::Curve() : Curve(Linear(0, 0, 1, 1)) {}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) { std::ranges::stable_sort(_keys, {}, &Key::time); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseIn() { return Curve({{0, 0, 0, 0}, {1, 1, 2, 2}}); }

Curve Curve::EaseOut() { return Curve({{0, 0, 2, 2}, {1, 1, 0, 0}}); }

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // `next` is the first key strictly later than `time`, so `span` is above 0 even where keys
    // share a time; of those, the last one given counts.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    if (next == _keys.end()) return _keys.back().value;

    const Key& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // A smooth step between the values, plus a term that bends it to the tangents and is 0 at both
    // keys. `EaseIn` at 0.5: 0.5 from the step, -0.25 from the tangents, 0.25 in all.
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

}
