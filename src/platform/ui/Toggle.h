/*
 * Declares a two-state control that shows its mark object while its flag is set.
 */
#pragma once

#include "platform/ui/Widget.h"

namespace Platform {

class Toggle final : public Widget {
public:
    struct Setup {
        /// Shown while the toggle is on.
        Ref<Object> mark = {};
        bool isOn = false;
    };

    explicit Toggle(Setup setup) : Widget(true, DIP), _mark(std::move(setup.mark)), _isOn(setup.isOn) {}

    bool IsOn() const { return _isOn; }
    void SetOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> OnValueChanged;

protected:
    // Matches the mark to the starting state without raising OnValueChanged, which only SetOn
    // does.
    void OnCreate() override { ShowState(); }

private:
    void ShowState();

    Ref<Object> _mark;
    bool _isOn;
};

}
