#pragma once

#include "interface/Widgets.h"
#include "state/ECompleteNotice.h"
#include "state/popups/PopupBehaviourBase.h"

namespace Orvanstead {

/// An event at the end of its show clip must call `AnimEvent_HideAfterShowing`. Nothing in it may catch a touch.
/// Of the four groups exactly one is shown; each is followed here by what lies inside it.
class PopupBehaviour_CompleteNotice final : public PopupBehaviourBase {
public:
    enum class EEvent { Call_Hide };

    struct Setup {
        PopupFrame frame;
        AppearAnim_Animator appearAnim;
        /// At most as long as "VENDINGMACHINE EXPANDED!".
        Ref<Label> TMP_Title;
        Ref<Object> GO_RoomExpand;
        Ref<Label> TMP_RoomIDForExpand;
        /// Its object is the group. It shows `GlobalGameSettings::GetRoomUpgradeableDetails`.
        Ref<Image> IMG_RoomUpgrade;
        Ref<Label> TMP_RoomIDForUpgrade;
        Ref<Label> TMP_RoomLevelForUpgrade;
        Ref<Object> GO_UpTargetLv2;
        Ref<Object> GO_UpTargetLv3;
        Ref<Object> GO_RestroomExpand;
        Ref<Label> TMP_RestroomFloor;
        Ref<Object> GO_VendingMachineCanExpand;
    };

    explicit PopupBehaviour_CompleteNotice(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

    void Refresh(ECompleteNotice kind, const Boxed& info);
    void AnimEvent_HideAfterShowing() { DoEvent(EEvent::Call_Hide); }

private:
    void ShowUpgrade(int roomID, int level);

    Setup _setup;
};

}
