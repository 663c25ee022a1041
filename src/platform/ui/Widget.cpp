/*
 * Counts the fingers on a widget and turns that count and the last release time into a painted
 * dip.
 */
#include "platform/ui/Widget.h"

#include "platform/core/Time.h"

namespace Platform {
namespace {

constexpr float RISE_SECONDS = 0.12F;

}

bool Widget::AcceptsInput() const { return IsLive() && _isInteractable && Appearance::Of(GetObject()).isInteractable; }

void Widget::OnPointerDown(const PointerEvent& /*event*/) {
    if (AcceptsInput()) ++_fingers;
}

void Widget::OnPointerUp(const PointerEvent& /*event*/) {
    // A press that was refused was not counted, so its release must not take the count below zero.
    if (_fingers == 0) return;
    --_fingers;
    _releaseTime = Time::Unscaled();
}

void Widget::Modify(Appearance& appearance) const {
    appearance.isGreyed |= !_isInteractable;

    const float sinceRelease = _releaseTime ? static_cast<float>(Time::Unscaled() - *_releaseTime) : RISE_SECONDS;
    if (!IsPressed() && sinceRelease >= RISE_SECONDS) return;

    const float scale =
        IsPressed() ? _pressedScale : Lerp(_pressedScale, 1.0F, SmoothStep(sinceRelease / RISE_SECONDS));
    const Vec3 centre = TransformPoint(appearance.worldToPaint, GetObject().Get<RectTransform>()->WorldPoint());
    // Uses dipScale before the next line changes it. At scale 0.93 a centre at 100 moves by 7, and
    // 93 + 7 keeps it at 100.
    appearance.dipOffset += centre * (1 - scale) * appearance.dipScale;
    appearance.dipScale *= scale;
}

}
