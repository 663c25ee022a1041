#pragma once

#include "interface/Widgets.h"
#include "interface/popups/cashier/PopupData_CashierCounter.h"
#include "state/popups/PopupBehaviourBase.h"

namespace Orvanstead {

class CashierCounter;

/// It must leave the monitor's figures and what the guest holds out in view.
class PopupBehaviour_CashierCounter final : public PopupBehaviourBase {
public:
    enum class EEvent { Click_Quit };

    struct Setup {
        PopupFrame frame;
        AppearAnim_Animator appearAnim;
        /// Shared by the cash and card panels, and hidden for a room number.
        Ref<Button> BTN_Quit;
        /// Lies inside the room-number panel.
        Ref<Button> BTN_RoomNumberClose;
        /// One panel of each kind. All stay active; those not asked for are faded out.
        std::vector<Ref<CashierCounter>> counters;
    };

    explicit PopupBehaviour_CashierCounter(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

    /// Starts every panel afresh, the hidden ones too.
    void Refresh(const PopupData_CashierCounter& request);

private:
    void OnInit() override;
    void OnRelease() override;

    Setup _setup;
};

}
