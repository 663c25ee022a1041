/*
 * Shows a room's cell by switching its images according to room state, player level and unlock
 * level, the last of which `Init` must store before it applies the state.
 */
#include "interface/desk/Unit_CounterRoom.h"

#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

void Unit_CounterRoom::Init(int roomID, ERoomState state) {
    _unlockConditionLevel = GlobalGameSettings::GetRoomUnlockConditionLevel(roomID);
    SetText(TMP_RoomID, ToText(roomID));
    SetText(TMP_UnlockConditionLevel, Format("Level {0:00}", _unlockConditionLevel));
    UpdateStateUI(state);
    GetObject().SetLocalScale(Vec3(1));
}

void Unit_CounterRoom::UpdateStateUI(ERoomState state) {
    _curState = state;
    SetShown(IMG_Occupied, state == ERoomState::Occupied);
    SetShown(IMG_Dirty, state == ERoomState::Dirty);
    // The lock images depend on the state too, so a new state has to repeat the level test.
    UpdateUserLevelUI(Facade_GameProgress::UserLevel());
}

void Unit_CounterRoom::UpdateUserLevelUI(int curLevel) {
    const bool isLocked = _curState == ERoomState::Locked;
    // With an unlock level of 5, a player at 4 sees the first lock image and a player at 5 the
    // second.
    SetShown(IMG_Locked, isLocked && curLevel < _unlockConditionLevel);
    SetShown(IMG_Locked_Unlockable, isLocked && curLevel >= _unlockConditionLevel);
}

void Unit_CounterRoom::SetLoading(bool isLoading) { SetShown(IMG_Loading, isLoading); }

}
