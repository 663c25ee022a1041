#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "state/saves/ERoomState.h"

namespace Platform {
class Image;
class Label;
}

namespace Orvanstead {

class GuestRoomDoorOnly;
class InteractableTouchable;
class TriggerInteractionForwarder;

/// A guest room as it is seen from the corridor: the door and all the signs around it.
class GuestRoomDoor : public BehaviourBase {
public:
    /// All are needed but the trigger and the marks. What is shown or hidden is the object that a part is on, with its
    /// children.
    struct Setup {
        /// Opens the price popup.
        Ref<InteractableTouchable> PriceTag;
        /// Opens the upgrade card; hidden while the room is locked.
        Ref<InteractableTouchable> Expandable;
        /// The price sign; hidden while the room is locked.
        Ref<Object> PriceTagCanvas;
        Ref<Label> TMP_RoomPrice;
        /// Shown below, and from, the player level that unlocks the room, whatever its state: put both under `Locked`.
        Ref<Object> Layout_Lock;
        Ref<Object> Layout_Unlockable;
        Ref<Label> TMP_UnlockConditionLevel;
        Ref<Object> GO_Dirty;
        Ref<Object> Locked;
        /// A filled image, shown during a stay. The label belongs under it.
        Ref<Image> IMG_OccupyFill;
        Ref<Label> TMP_OccupiedLeftSec;
        /// The mark of a locked room, and that of an unlocked one.
        Ref<Object> GO_Expand;
        Ref<Object> GO_Upgrade;
        /// Opens the expand popup while the player stands in it; shown while the room can be bought.
        Ref<TriggerInteractionForwarder> ExpandableTrigger;
        /// For levels 1, 2 and 3. A room template, which has one level, may leave the other two empty.
        std::vector<Ref<GuestRoomDoorOnly>> doors;
    };

    explicit GuestRoomDoor(Setup setup) : _setup(std::move(setup)) {}

    void Init(int roomID, int level);
    void Release();
    const Setup& Parts() const { return _setup; }

    void UpdateRoomLevel(int level);
    void ShowState(ERoomState state);
    void ShowUnlockable(bool isLevelReached, ERoomState state);
    void SetDirtyObject(bool active);
    /// Lets the door open for those who come near.
    void SetDoorAnim(bool active);

private:
    /// Logs an error when it has none.
    bool HasDoor() const;

    Setup _setup;
    Ref<GuestRoomDoorOnly> _curDoor;
};

}
