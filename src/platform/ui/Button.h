#pragma once

#include "platform/ui/Widget.h"

namespace Platform {

class Button : public Widget {
public:
    struct Setup {
        bool interactable = true;
        /// 1 for a button that must not dip, such as a whole-screen backdrop.
        float pressedScale = DIP;
    };

    Button() : Widget(true, DIP) {}
    explicit Button(Setup setup) : Widget(setup.interactable, setup.pressedScale) {}

    void OnPointerClick(const PointerEvent& /*event*/) override {
        if (AcceptsInput()) OnClick();
    }

    Event<> OnClick;
};

}
