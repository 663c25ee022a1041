/*
 * Flips a flag on an accepted click, matches the mark to it and then reports the change.
 */
#include "platform/ui/Toggle.h"

namespace Platform {

void Toggle::SetOn(bool isOn) {
    if (std::exchange(_isOn, isOn) == isOn) return;
    ShowState();
    OnValueChanged(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (AcceptsInput()) SetOn(!_isOn);
}

void Toggle::ShowState() {
    if (_mark) _mark->SetActive(_isOn);
}

}
