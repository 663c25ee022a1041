#pragma once

#include "interface/WidgetView.h"
#include "platform/core/Money.h"
#include "state/saves/ERoomState.h"

namespace Orvanstead {

class Room;

/// Each image is switched with its whole object. The labels are always filled in, so each goes inside the image of
/// the state it belongs to.
struct RoomNumberWidgets {
    /// Shown unless the room is locked; `IMG_Occupied` and `IMG_Dirty` are shown on top of it.
    Ref<Image> IMG_Default;
    /// Never changed.
    Ref<Image> IMG_Loading;
    Ref<Image> IMG_Occupied;
    Ref<Image> IMG_Locked_Unlockable;
    /// Locked, and the player's level is too low to buy it.
    Ref<Image> IMG_Locked;
    Ref<Image> IMG_Dirty;
    /// Inside the button, in every state.
    Ref<Label> TMP_RoomID;
    /// The party's total, inside `IMG_Default`. Written in white, or red for a dirty room: both must show on its
    /// ground.
    Ref<Label> TMP_RoomPrice;
    /// "Level 1", inside `IMG_Default`.
    Ref<Label> TMP_RoomLevel;
    /// Inside `IMG_Locked_Unlockable`.
    Ref<Label> TMP_ExpandPrice;
    /// "Level 02", inside `IMG_Locked`.
    Ref<Label> TMP_UnlockConditionLevel;
};

using Unit_RoomNumber_Base = WidgetView<RoomNumberWidgets>;

/// One room's row in the cashier popup.
class Unit_RoomNumber final : public Unit_RoomNumber_Base {
public:
    struct Setup {
        RoomNumberWidgets widgets;
        Ref<Button> BTN_Self;
    };

    explicit Unit_RoomNumber(Setup setup)
        : Unit_RoomNumber_Base(std::move(setup.widgets)), BTN_Self(std::move(setup.BTN_Self)) {}

    /// `onSuccess` gets the room's id when the row of a clean or dirty room is tapped.
    void Init(int totalGuestCnt, bool isShortStay, const Room& room, Action<double, Vec3> onSuccess);
    void Release();

    void UpdateStateUI(ERoomState state);
    void UpdateUserLevelUI(int curLevel);
    void UpdateRoomLevelUI(int level);
    void UpdatePriceUI(Money price);

private:
    void OnClickSelfBtn(int roomID);

    Ref<Button> BTN_Self;
    int _unlockConditionLevel = 1;
    ERoomState _curState = ERoomState::Locked;
    Action<double, Vec3> _onSuccess;
    bool _isShortStay = false;
    int _totalGuestCnt = 0;
};

}
