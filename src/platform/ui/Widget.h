#pragma once

#include <optional>

#include "platform/scene/Behaviour.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

/// A control that is pressed anywhere in its rectangle. With everything below it, it dips under a finger and turns
/// grey while it is not interactable.
class Widget : public Behaviour, public IPointerHandler, public IAppearanceModifier {
public:
    static constexpr float DIP = 0.93F;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Live, interactable, and in no group that is not.
    bool AcceptsInput() const;
    bool IsPressed() const { return _fingers > 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Modify(Appearance& appearance) const override;

protected:
    Widget(bool isInteractable, float pressedScale) : _isInteractable(isInteractable), _pressedScale(pressedScale) {}

private:
    bool _isInteractable;
    float _pressedScale;
    int _fingers = 0;
    std::optional<double> _releaseTime;
};

}
