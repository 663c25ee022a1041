#pragma once

#include "platform/ui/Widget.h"

namespace Platform {

/// A value picked from left to right.
class Slider final : public Widget, public IDragHandler {
public:
    /// The slider moves the horizontal anchors of both, so their parent is the track.
    struct Setup {
        Ref<RectTransform> fill = {};
        Ref<RectTransform> handle = {};
        float min = 0;
        float max = 1;
        float value = 0;
    };

    explicit Slider(Setup setup);

    float Value() const { return _value; }
    /// Kept between the two ends.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnValueChanged;

protected:
    void OnCreate() override { ShowValue(); }

private:
    float Clamped(float value) const;
    void ShowValue();

    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
    float _min;
    float _max;
    float _value;
};

}
