#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

namespace Quillfern::inline UI {

/// Fires as the finger comes down, at most twice a second.
class FastButton : public Button {
public:
    using Button::Button;

    void OnPointerDown(const PointerEvent& event) override {
        constexpr double MIN_INTERVAL = 0.5;
        Button::OnPointerDown(event);
        if (Time::Realtime() - _sec < MIN_INTERVAL) return;
        _sec = Time::Realtime();
        OnClick();
    }

    void OnPointerClick(const PointerEvent& /*event*/) override {}

private:
    double _sec = 0;
};

}
