#pragma once

#include <cstdint>
#include <memory>

namespace Platform {

class IClock;

/// The five clocks, in seconds. All but `Realtime` stand still within a frame.
class Time {
public:
    static constexpr double FIXED_STEP = 0.02;
    /// A longer frame counts as this long, so that a stall never becomes a leap.
    static constexpr double MAX_DELTA = 0.1;
    static constexpr float MAX_SCALE = 100;

    /// Game time, which follows the scale.
    static double Now() { return _now; }
    static double Unscaled() { return _unscaled; }
    /// Read at the moment of the call, on any thread.
    static double Realtime();
    /// Game time at the latest physics step.
    static double Fixed() { return _fixed; }
    static double FixedUnscaled() { return _fixedUnscaled; }

    static float Delta() { return _delta; }
    static float UnscaledDelta() { return _unscaledDelta; }
    static constexpr float FixedDelta() { return static_cast<float>(FIXED_STEP); }
    static std::int64_t FrameCount() { return _frameCount; }

    static float Scale() { return _scale; }
    /// Holds from the next frame on. Kept between 0 and `MAX_SCALE`.
    static void SetScale(float scale);

    /// A `SteppedClock` until another is set, which must happen before any thread reads it.
    static IClock& Clock();
    static void SetClock(std::unique_ptr<IClock> clock);

private:
    friend class FrameLoop;

    static void BeginFrame();
    /// False once the physics steps have caught up with game time.
    static bool BeginFixedStep();

    static inline double _now = 0;
    static inline double _unscaled = 0;
    static inline double _fixed = 0;
    static inline double _fixedUnscaled = 0;
    static inline float _delta = 0;
    static inline float _unscaledDelta = 0;
    static inline float _scale = 1;
    static inline std::int64_t _frameCount = 0;
};

}
