#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Appearance.h"

namespace Platform {

/// Fades its object and everything below it as one.
class GroupFader final : public Component, public IAppearanceModifier {
public:
    struct Setup {
        float alpha = 1;
        /// When off, the widgets inside ignore presses, without turning grey.
        bool interactable = true;
        /// When off, fingers pass through. Being faded out does not let them.
        bool blocksRaycasts = true;
    };

    GroupFader() = default;
    explicit GroupFader(Setup setup) : _state(setup) {}

    float Alpha() const { return _state.alpha; }
    void SetAlpha(float alpha) { _state.alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _state.interactable; }
    void SetInteractable(bool isInteractable) { _state.interactable = isInteractable; }
    bool BlocksRaycasts() const { return _state.blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _state.blocksRaycasts = blocks; }
    /// All three at once: shown and in use, or none of it.
    void SetShown(bool isShown) { _state = {isShown ? 1.0F : 0.0F, isShown, isShown}; }

    void Modify(Appearance& appearance) const override {
        appearance.alpha *= _state.alpha;
        appearance.isInteractable &= _state.interactable;
        appearance.blocksRaycasts &= _state.blocksRaycasts;
    }

private:
    Setup _state;
};

}
