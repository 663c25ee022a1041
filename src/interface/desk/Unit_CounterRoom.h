#pragma once

#include "interface/WidgetView.h"
#include "state/saves/ERoomState.h"

namespace Orvanstead {

/// Each image but the background is switched with its whole object, so a caption goes inside it. A clean room shows
/// none of them.
struct CounterRoomWidgets {
    Ref<Image> IMG_BG;
    /// The spinner of the room being assigned. It turns by itself.
    Ref<Image> IMG_Loading;
    Ref<Image> IMG_Occupied;
    /// Locked, and the player's level is too low to buy it.
    Ref<Image> IMG_Locked;
    Ref<Image> IMG_Locked_Unlockable;
    Ref<Image> IMG_Dirty;
    Ref<Label> TMP_RoomID;
    /// Always filled in ("Level 02"), so put it inside `IMG_Locked`.
    Ref<Label> TMP_UnlockConditionLevel;
};

using Unit_CounterRoom_Base = WidgetView<CounterRoomWidgets>;

/// One room's cell on the desk monitor.
class Unit_CounterRoom final : public Unit_CounterRoom_Base {
public:
    using Setup = CounterRoomWidgets;

    explicit Unit_CounterRoom(Setup setup) : Unit_CounterRoom_Base(std::move(setup)) {}

    void Init(int roomID, ERoomState state);
    void Release() {}
    void UpdateStateUI(ERoomState state);
    void UpdateUserLevelUI(int curLevel);
    void SetLoading(bool isLoading);

private:
    int _unlockConditionLevel = 1;
    ERoomState _curState = ERoomState::Locked;
};

}
