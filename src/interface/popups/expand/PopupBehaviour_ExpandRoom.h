/*
 * View that puts one upgrade card into a popup frame. It tells two ways out apart: `Click_Close`
 * for the player's taps and `Hide` for the card's callback.
 */
#pragma once

#include "interface/Widgets.h"
#include "interface/popups/expand/PopupData_ExpandRoom.h"
#include "state/popups/PopupBehaviourBase.h"

namespace Orvanstead {

/* Declared only, as this header just holds a reference to the card; the source file includes the
   full type. */
class Unit_UpgradeRoom;

class PopupBehaviour_ExpandRoom final : public PopupBehaviourBase {
public:
    enum class EEvent { Click_Close, Hide };

    struct Setup {
        PopupFrame frame;
        AppearAnim_Animator appearAnim;
        Ref<Unit_UpgradeRoom> upgradeUnit;
        Ref<Button> btnClose;
        Ref<Button> btnBlind;
    };

    explicit PopupBehaviour_ExpandRoom(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

    void Refresh(const PopupData_ExpandRoom& data);

private:
    void OnInit() override;

    Setup _setup;
};

}
