/*
 * View of a popup with a single close button, whose press is raised as `Click_Close` for the popup
 * to act on.
 */
#pragma once

#include "interface/Widgets.h"
#include "state/popups/PopupBehaviourBase.h"

namespace Orvanstead {

class PopupBehaviour_ExitInteraction final : public PopupBehaviourBase {
public:
    enum class EEvent { Click_Close };

    struct Setup {
        PopupFrame frame;
        AppearAnim_Animator appearAnim;
        Ref<Button> btnClose;
    };

    /* The base is initialised before `_setup`, so it reads the frame and the animation before
       `setup` is moved from. */
    explicit PopupBehaviour_ExitInteraction(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

private:
    void OnInit() override { BindButton(_setup.btnClose, EEvent::Click_Close); }

    Setup _setup;
};

}
