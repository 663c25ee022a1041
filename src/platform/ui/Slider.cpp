/*
 * Turns a pointer position into a value between two ends and shows that value through anchors.
 * Presses and drags both end in SetValue, which clamps, stores, redraws and only then notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace Platform {

// The clamp in the last initializer reads _min and _max, so both must stay declared before _value.
Slider::Slider(Setup setup)
    : Widget(true, 1),
      _fill(std::move(setup.fill)),
      _handle(std::move(setup.handle)),
      _min(setup.min),
      _max(setup.max),
      _value(Clamped(setup.value)) {}

void Slider::SetValue(float value) {
    value = Clamped(value);
    if (std::exchange(_value, value) == value) return;
    ShowValue();
    OnValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Ref<RectTransform> moved = _handle ? _handle : _fill;
    // Measures along the parent, which stays put while the handle or fill moves with the value.
    const Object& track = moved ? *moved->GetObject().Parent() : GetObject();
    const Rect span = track.Get<RectTransform>()->LocalRect();
    SetValue(Lerp(_min, _max, InverseLerp(span.min.x, span.max.x, track.InverseTransformPoint({event.position, 0}).x)));
}

// Written so that NaN gives the lower end.
float Slider::Clamped(float value) const { return value > _min ? std::min(value, _max) : _min; }

void Slider::ShowValue() {
    const float fraction = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetAnchors({0, _fill->AnchorMin().y}, {fraction, _fill->AnchorMax().y});
    if (_handle) _handle->SetAnchors({fraction, _handle->AnchorMin().y}, {fraction, _handle->AnchorMax().y});
}

}
