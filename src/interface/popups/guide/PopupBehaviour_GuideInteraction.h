#pragma once

#include "interface/Widgets.h"
#include "state/popups/PopupBehaviourBase.h"
#include "state/settings/EGuideMessage.h"

namespace Orvanstead {

class HoldableInteractionHandler;

class PopupBehaviour_GuideInteraction final : public PopupBehaviourBase {
public:
    enum class EEvent { Click_Close };

    struct Setup {
        PopupFrame frame;
        AppearAnim_Animator appearAnim;
        /// Covers the text, and is all of the popup that catches a touch. The view makes it act as it is pressed.
        Ref<Button> BTN_GuidePopup;
        Ref<Label> TMP_Guide;
    };

    explicit PopupBehaviour_GuideInteraction(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

    void Refresh(EGuideMessage guideType, const Action<>& onInteraction);
    /// Ends a hold on the text; a press does nothing until the next refresh.
    void Disarm();

private:
    void OnRelease() override { Disarm(); }

    Setup _setup;
    Ref<HoldableInteractionHandler> _holdableInteractionHandler;
};

}
