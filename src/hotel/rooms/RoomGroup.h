#pragma once

#include <array>

#include "foundation/behaviours/BehaviourBase.h"
#include "hotel/amenities/VendingMachineTouch.h"
#include "platform/scene/Template.h"

namespace Orvanstead {

class LoungeObject;
class RestroomObject;
class Room;
class RoomObject;

/// One cell of the row: two guest rooms, or the restroom and the lounge.
class RoomGroup : public BehaviourBase {
public:
    struct Setup {
        /// For levels 1, 2 and 3.
        std::array<Template<RoomObject>, 3> roomPrefabs;
        /// Takes the odd number, or the restroom. The slot of room 101 is switched off while the player is outside, so
        /// the corridor does not belong in a slot.
        Ref<Room> roomLeft;
        /// Takes the even number, or the lounge.
        Ref<Room> roomRight;
        Template<RestroomObject> restroomPrefab;
        Template<LoungeObject> loungePrefab;
    };

    explicit RoomGroup(Setup setup) : _setup(std::move(setup)) {}

    void Init(bool isRoom, int roomLeftID, int roomRightID, const VendingMachineTouch& onVendingMachineTouch);
    void Release();
    /// Builds one of the two rooms anew, with the look of that level.
    Ref<Room> ResetRoom(bool isLeft, int roomLevel);

    Ref<Room> RoomLeft() const { return _setup.roomLeft; }
    Ref<Room> RoomRight() const { return _setup.roomRight; }
    bool IsInitialized() const { return _isInitialized; }

private:
    void InitGuestRoom(Room& slot, int id, int level);

    Setup _setup;
    bool _isInitialized = false;
};

}
