#pragma once

#include <vector>

namespace Platform {

/// A value over time: keys joined by cubic pieces. It holds its end values outside the keys.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// The slopes with which the curve reaches and leaves the key.
        float inTangent = 0;
        float outTangent = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve();
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    /// From (0, 0) to (1, 1), starting slowly.
    static Curve EaseIn();
    /// From (0, 0) to (1, 1), ending slowly.
    static Curve EaseOut();

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    const std::vector<Key>& Keys() const { return _keys; }
    /// The time of the last key.
    float Duration() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Key> _keys;
};

}
