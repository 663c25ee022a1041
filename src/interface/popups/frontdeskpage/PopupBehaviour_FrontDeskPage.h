/*
 * View that holds the previous and next page buttons. It binds neither of them to an event, but
 * hands both to the desk counter.
 */
#pragma once

#include "interface/Widgets.h"
#include "state/popups/PopupBehaviourBase.h"

namespace Orvanstead {

class FrontDeskCounter;

class PopupBehaviour_FrontDeskPage final : public PopupBehaviourBase {
public:
    enum class EEvent { Click_Quit };

    struct Setup {
        PopupFrame frame;
        AppearAnim_Animator appearAnim;
        Ref<Button> BTN_PrevRoomGroup;
        Ref<Button> BTN_NextRoomGroup;
    };

    explicit PopupBehaviour_FrontDeskPage(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

    /* Runs on each refresh of the popup, so the counter can be given the same buttons more than
       once. */
    void Refresh(const Ref<FrontDeskCounter>& deskCounter);

private:
    Setup _setup;
};

}
