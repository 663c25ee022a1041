/*
 * Keeps one measurement of the screen for all fitters, as fractions of the screen's size, and
 * turns it into anchors. Each `LateUpdate` asks for a check, which does its work once per time
 * stamp, and the anchors are set only when the measurement has changed since this fitter last
 * applied it.
 */
#include "extras/widgets/SafeAreaFitter.h"

#include "platform/core/Time.h"
#include "platform/system/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Quillfern::inline UI {
namespace {

/// What all fitters know of the screen.
struct Measurement {
    void Check(double stamp) {
        if (stamp <= stampUpdate) return;
        stampUpdate = stamp;
        if (safeArea == Screen::SafeArea() && size == Screen::Size()) return;
        stampCalc = stamp;
        safeArea = Screen::SafeArea();
        size = Screen::Size();
        ratioMin = safeArea.min / size;
        ratioMax = safeArea.max / size;
    }

    double stampUpdate = -1;
    double stampCalc = -1;
    Rect safeArea;
    Vec2 size{0};
    Vec2 ratioMin{0};
    Vec2 ratioMax{1};
};

Measurement screen;

/// The lower and the upper anchor along one axis.
Vec2 Span(bool isOuter, bool heedsLow, bool heedsHigh, float low, float high) {
    // With low 0.05 and high 0.9, heeding both edges gives 0.05 to 0.9. Heeding only the high one
    // gives 0 to 0.9, or 0.9 to 1 when outer.
    if (isOuter && heedsLow != heedsHigh) return heedsLow ? Vec2(0, low) : Vec2(high, 1);
    return {heedsLow ? low : 0, heedsHigh ? high : 1};
}

}

void SafeAreaFitter::OnCreate() { _rectTransform = GetObject().Get<RectTransform>(); }

void SafeAreaFitter::LateUpdate() {
    screen.Check(Time::Unscaled());
    if (_stampSet < screen.stampCalc) Apply();
}

void SafeAreaFitter::Apply() {
    _stampSet = Time::Unscaled();
    if (!_rectTransform) return;
    // An edge is heeded if adding its bit changes nothing: `Vertical` is 3 and contains `Top`, 1,
    // but not `Left`, as 3 | 4 is 7.
    const auto heeds = [this](AreaType edge) { return (_setup.type | edge) == _setup.type; };
    const Vec2 low = screen.ratioMin;
    const Vec2 high = screen.ratioMax;
    const Vec2 across = Span(_setup.isOuter, heeds(AreaType::Left), heeds(AreaType::Right), low.x, high.x);
    const Vec2 upward = Span(_setup.isOuter, heeds(AreaType::Bottom), heeds(AreaType::Top), low.y, high.y);
    _rectTransform->SetAnchors({across[0], upward[0]}, {across[1], upward[1]});
}

}
