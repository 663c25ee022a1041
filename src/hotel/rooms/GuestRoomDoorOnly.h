#pragma once

#include "foundation/behaviours/BehaviourBase.h"

namespace Platform {
class Label;
}

namespace Orvanstead {

class AutoDoor;

/// The door of one room level. Its object is shown only in a room of that level.
class GuestRoomDoorOnly : public BehaviourBase {
public:
    struct Setup {
        /// On an object of its own, which is off while the room is locked.
        Ref<Orvanstead::AutoDoor> autoDoor;
        /// A mark of dirt on the door itself. Optional.
        Ref<Object> GO_Dirty2;
        Ref<Label> TMP_RoomID;
    };

    explicit GuestRoomDoorOnly(const Setup& setup)
        : AutoDoor(setup.autoDoor), GO_Dirty2(setup.GO_Dirty2), TMP_RoomID(setup.TMP_RoomID) {}

    const Ref<Orvanstead::AutoDoor> AutoDoor;
    const Ref<Object> GO_Dirty2;
    const Ref<Label> TMP_RoomID;
};

}
