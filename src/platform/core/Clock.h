#pragma once

#include <atomic>
#include <cstdint>

namespace Platform {

/// Where time comes from. The readings may be taken on any thread.
class IClock {
public:
    virtual ~IClock() = default;

    /// Since the clock was made; never runs backwards.
    virtual double Seconds() const = 0;
    /// The calendar: milliseconds since 1970 in UTC.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// Called as each frame begins; gives the seconds since the one before.
    virtual double BeginFrame() = 0;
};

class SystemClock final : public IClock {
public:
    SystemClock();

    double Seconds() const override;
    std::int64_t UtcMilliseconds() const override;
    double BeginFrame() override;

private:
    double _origin;
    double _lastFrame = 0;
};

/// Moves by a fixed step a frame and otherwise only when told to, so that a run can be repeated exactly.
class SteppedClock final : public IClock {
public:
    /// The calendar starts at the system's.
    explicit SteppedClock(double step = 1.0 / 60);

    double Seconds() const override { return _seconds; }
    std::int64_t UtcMilliseconds() const override;
    double BeginFrame() override;

    /// Lets time pass outside any frame, as it does during a pause.
    void Advance(double seconds) { _seconds = _seconds + seconds; }
    void SetUtcMilliseconds(std::int64_t now);

private:
    double _step;
    std::atomic<double> _seconds = 0;
    std::atomic<std::int64_t> _utcAtZero;
};

}
