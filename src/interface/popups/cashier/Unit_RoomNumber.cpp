/*
 * Shows one room with its state, level and price for the current party, and reports a tap on it.
 * `Init` fills everything once; afterwards the list calls the update methods as single values
 * change. The stored state links them: it selects the images, enters the price and decides what a
 * tap does.
 */
#include "interface/popups/cashier/Unit_RoomNumber.h"

#include "hotel/desk/RoomBill.h"
#include "hotel/rooms/Room.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "interface/popups/cashier/CashierCounter.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

/// Red, in the shade that the game gives the name.
Color DirtyPrice() { return Color::Named("red").value_or(Color{1, 0, 0, 1}); }

}

void Unit_RoomNumber::Init(int totalGuestCnt, bool isShortStay, const Room& room, Action<double, Vec3> onSuccess) {
    const int id = room.ID();
    _totalGuestCnt = totalGuestCnt;
    _isShortStay = isShortStay;
    _onSuccess = std::move(onSuccess);
    // Must be known before `UpdateStateUI`, which compares it with the player's level.
    _unlockConditionLevel = GlobalGameSettings::GetRoomUnlockConditionLevel(id);

    SetText(TMP_RoomID, ToText(id));
    SetText(TMP_UnlockConditionLevel, Format("Level {0:00}", _unlockConditionLevel));
    SetText(TMP_ExpandPrice, Format("${0:F2}", GlobalGameSettings::GetRoomExpandPrice(id)));
    // Comes before the price, whose bill reads the stored state.
    UpdateStateUI(room.State());
    UpdateRoomLevelUI(room.Level());
    UpdatePriceUI(room.Price());
    GetObject().SetLocalScale(Vec3(1));
    // Captures the id and not `room`, so the handler does not depend on that reference staying
    // valid.
    SetOnClick(BTN_Self, {this, [this, id] { OnClickSelfBtn(id); }});
}

void Unit_RoomNumber::Release() {
    _onSuccess = {};
    ClearOnClick({BTN_Self});
}

void Unit_RoomNumber::UpdateStateUI(ERoomState state) {
    _curState = state;
    SetShown(IMG_Default, state != ERoomState::Locked);
    SetShown(IMG_Occupied, state == ERoomState::Occupied);
    SetShown(IMG_Dirty, state == ERoomState::Dirty);
    // The two lock images depend on both state and player level, so they are chosen again here.
    UpdateUserLevelUI(Facade_GameProgress::UserLevel());
    if (TMP_RoomPrice) TMP_RoomPrice->SetColor(state == ERoomState::Dirty ? DirtyPrice() : Color::White());
}

void Unit_RoomNumber::UpdateUserLevelUI(int curLevel) {
    const bool isLocked = _curState == ERoomState::Locked;
    // With a required level of 5, a locked room shows `IMG_Locked` at level 4 and
    // `IMG_Locked_Unlockable` at 5. Any other state hides both.
    SetShown(IMG_Locked, isLocked && curLevel < _unlockConditionLevel);
    SetShown(IMG_Locked_Unlockable, isLocked && curLevel >= _unlockConditionLevel);
}

void Unit_RoomNumber::UpdateRoomLevelUI(int level) { SetText(TMP_RoomLevel, Format("Level {0}", level)); }

void Unit_RoomNumber::UpdatePriceUI(Money price) {
    // `price` is the room's own; the label shows the total for party, stay and state.
    SetText(TMP_RoomPrice, Format("${0:F2}", RoomBill{price, _totalGuestCnt, _isShortStay, _curState}.Total()));
}

void Unit_RoomNumber::OnClickSelfBtn(int roomID) {
    CashierCounter::PlayClick();
    if (_curState == ERoomState::Locked) return SimpleToastMessage::Show("Expand to unlock this room");
    if (_curState == ERoomState::Occupied) return SimpleToastMessage::Show("Room is already occupied!");
    // Reached by clean and dirty rooms alike. The position is zero because no OK button confirms
    // the choice.
    _onSuccess(roomID, Vec3(0));
}

}
