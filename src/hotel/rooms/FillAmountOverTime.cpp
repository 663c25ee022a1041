/*
 * Shows an indicator for a set time, filling its image every frame and rewriting the clock text
 * only every half second. A duration of zero or less skips the loop, and the indicator is hidden
 * again.
 */
#include "hotel/rooms/FillAmountOverTime.h"

#include <algorithm>
#include <cmath>

#include "interface/Widgets.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace Orvanstead {

namespace {

constexpr double TEXT_INTERVAL = 0.5;
constexpr int SECONDS_PER_MINUTE = 60;

std::string ClockText(float secondsLeft) {
    // Rounds to whole seconds, so 89.6 becomes 90 and reads 01:30; a negative rest from the last
    // frame reads 00:00.
    const int seconds = std::max(0, static_cast<int>(std::nearbyint(secondsLeft)));
    return Format("{0:D2}:{1:D2}", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
}

}

Routine FillAmountOverTime(Ref<Object> indicator, Ref<Label> label, float duration, float targetFill) {
    const Ref<Image> image = indicator ? indicator->Get<Image>() : nullptr;
    SetShown(indicator, true);
    double nextText = 0;
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        if (Time::Now() >= nextText) {
            SetText(label, ClockText(duration - elapsed));
            nextText = Time::Now() + TEXT_INTERVAL;
        }
        // The last frame can overshoot the duration, so the share is clamped before it is scaled
        // to the target.
        if (image) image->SetFillAmount(Clamp01(elapsed / duration) * targetFill);
        co_await NextFrame{};
    }
    SetShown(indicator, false);
}

}
