/*
 * Derives the frame rate from the real time between two updates and publishes it in the static
 * fields of `FrameHelper`. A single object, made by the first Init and kept across scene loads,
 * does the work in its Update: rate, extremes, optional moving average, then the overlay line.
 * Listeners hear of changes only while averaging is on.
 */
#include "foundation/performance/FrameHelper.h"

#include <algorithm>
#include <cmath>

#include "foundation/logging/ScreenLogPrinter.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Behaviour.h"

namespace Quillfern::inline Util {
namespace {

// The minimum after Clear. Faster frames leave it at 300.
constexpr float CLEARED_MIN_FPS = 300;

FrameHelper::OnChangeFrameAction onChangeFrameAction;

/// To one decimal, halves to even.
double Rounded(float rate) { return std::nearbyint(static_cast<double>(rate) * 10) / 10; }

}

class FrameHelper::Comp final : public Behaviour {
public:
    /// 0 for no average.
    void AverageOver(int frames) {
        // The ring starts with zeros, so the average climbs from near 0 until every slot has been
        // filled.
        _avgFpsList.assign(static_cast<std::size_t>(frames), 0);
        _avgIndex = 0;
        _sumFps = 0;
    }

private:
    void Update() override {
        const double now = Time::Realtime();
        const double duration = now - std::exchange(_prevRealtimeSinceStartup, now);
        // The previous time has already been moved on above, so a skipped frame does not lengthen
        // the next one. A duration of 0 would divide by zero.
        if (std::exchange(_wasPaused, false) || duration <= 0) return;

        FPS = static_cast<float>(1 / duration);
        MaxFPS = std::max(MaxFPS, FPS);
        MinFPS = std::min(MinFPS, FPS);
        if (!_avgFpsList.empty()) Average();
        Print();
    }

    /// No frames run during a pause, so the first one after it would seem to have lasted as long.
    void OnApplicationPause(bool /*isPaused*/) override { _wasPaused = true; }

    void Average() {
        // Adds the new rate and takes off the one it replaces, so the cost does not grow with the
        // ring. Four slots of 60 sum to 240; a new 40 makes 220, an average of 55.
        _sumFps += FPS - static_cast<double>(std::exchange(_avgFpsList[_avgIndex], FPS));
        AvgFPS = static_cast<float>(_sumFps / static_cast<double>(_avgFpsList.size()));

        _avgIndex = (_avgIndex + 1) % _avgFpsList.size();
        // The index is back at 0 when the ring has been filled.
        if (_avgIndex == 0 && !ValidAvgFPS) {
            // The slow frames of the start-up must not stay in the minimum.
            Clear();
            ValidAvgFPS = true;
            OldAvgFPS = AvgFPS;
        }
        // Compares with the last announced average, not the last frame's, so slow drift adds up:
        // after 60, the averages 59.6 and 59.2 are silent and 58.9 is announced.
        if (!ValidAvgFPS || std::abs(OldAvgFPS - AvgFPS) < 1) return;
        OldAvgFPS = AvgFPS;
        onChangeFrameAction(AvgFPS);
    }

    void Print() {
        const bool useAvg = !_avgFpsList.empty();
        const char* line = useAvg ? "MIN: {0},  MAX: {1},  AVG: {2}" : "MIN: {0},  MAX: {1},  FPS: {2}";
        _printer.SetLog(Visible ? Format(line, Rounded(MinFPS), Rounded(MaxFPS), Rounded(useAvg ? AvgFPS : FPS)) : "");
    }

    ScreenLogPrinter::IPrinterHandler& _printer = ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    double _prevRealtimeSinceStartup = 0;
    std::vector<float> _avgFpsList;
    std::size_t _avgIndex = 0;
    double _sumFps = 0;
    bool _wasPaused = false;
};

void FrameHelper::Init(bool useAvg, int avgCount) {
    static Ref<Comp> comp;
    if (!comp) {
        comp = Object::Create("[FrameHelper]").Add<Comp>();
        comp->GetObject().KeepAcrossLoads();
    }
    // A count of 0 or less turns averaging off, just as `useAvg` false does.
    comp->AverageOver(useAvg ? std::max(avgCount, 0) : 0);
}

void FrameHelper::Clear() {
    FPS = 0;
    MaxFPS = 0;
    MinFPS = CLEARED_MIN_FPS;
}

void FrameHelper::AddOnChangeFrameListener(const Action<float>& listener) { onChangeFrameAction.Add(listener); }
void FrameHelper::RemoveOnChangeFrameListener(const Action<float>& listener) { onChangeFrameAction.Remove(listener); }
void FrameHelper::RemoveallOnChangeFrameListeners() { onChangeFrameAction.Clear(); }

}
