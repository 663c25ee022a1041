#pragma once

#include <map>
#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "hotel/amenities/VendingMachineTouch.h"
#include "hotel/desk/ECounterType.h"
#include "platform/core/Event.h"
#include "platform/scene/Template.h"
#include "state/saves/AmenityInfo.h"
#include "state/saves/ERoomState.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

class CleaningView;
class ElevatorManager;
class ElevatorWallPosition;
class FrontDeskCounter;
class GuestPositionManager;
class InteractableRoomTrash;
class InteractableTouchable;
class PaymentManager;
class RestroomObject;
class Room;
class RoomGroup;

/// The row of rooms: it builds and grows it, keeps it in step with the stored state, and drives the desk monitor and
/// the cleaning view on behalf of guests and rooms.
class RoomManager : public BehaviourBase {
public:
    static constexpr int ROOM_ROOT_NUMBER = GlobalGameSettings::FIRST_ROOM_ID;
    /// An expansion beyond the end of the row stops here, so that no number can make it take for ever.
    static constexpr int ROOM_LEAP_LIMIT = 200;
    static constexpr int ROOM_DEFAULT_MAX_AVAILABLE_NUMBER = 101;
    static constexpr int ROOM_DEFAULT_SPAWNED_CNT = 2;
    static constexpr int ROOM_COUNTERSCREEN_MAX_CNT = 6;
    static constexpr int ROOM_MIN_LEVEL = 1;
    static constexpr int ROOM_MAX_LEVEL = GlobalGameSettings::MAX_ROOM_LEVEL;
    static constexpr Money ROOM_EXPAND_ROOT_PRICE = GlobalGameSettings::ROOM_EXPAND_PRICE_PER_LEVEL;
    static constexpr Money ROOM_UPGRADE_ROOT_PRICE = Money::Dollars(50);

    static constexpr int RESTROOM_ROOT_NUMBER = GlobalGameSettings::RESTROOM_ID;
    static constexpr int RESTROOM_UNLOCK_CONDITION_ROOM_ID = GlobalGameSettings::RESTROOM_ROOM_ID;
    static constexpr Money RESTROOM_EXPAND_ROOT_PRICE = Money::Dollars(50);
    static constexpr int RESTROOM_CELL_CNT = AmenityInfo::CELL_CNT;
    static constexpr int RESTROOM_CELL_AVAILABLE_CNT = AmenityInfo::RESTROOM_CELL_AVAILABLE_CNT;
    /// The lowest and the highest price of one use.
    static constexpr Money RESTROOM_ROOT_INCOME = GlobalGameSettings::RestroomPriceMin;
    static constexpr Money RESTROOM_MAX_INCOME = GlobalGameSettings::RestroomPriceMax;
    static constexpr int RESTROOM_GUEST_LINE_CNT = 4;
    static constexpr int LOUNGE_ROOT_NUMBER = 1;

    static constexpr int VENDING_MACHINE_ROOT_NUMBER = GlobalGameSettings::LOBBY_VENDING_MACHINE_ID;
    static constexpr Money VENDING_MACHINE_EXPAND_ROOT_PRICE = Money::Dollars(100);
    /// The lowest and the highest price of one can.
    static constexpr Money VENDING_MACHINE_ROOT_INCOME = GlobalGameSettings::VendingMachinePriceMin;
    static constexpr Money VENDING_MACHINE_MAX_INCOME = GlobalGameSettings::VendingMachinePriceMax;
    static constexpr int VENDING_MACHINE_GUEST_LINE_CNT = 3;
    static constexpr int VENDING_MACHINE_CELL_CNT = AmenityInfo::CELL_CNT;
    static constexpr int VENDING_MACHINE_ITEM_MAX_CNT = AmenityInfo::VENDING_MACHINE_ITEM_MAX_CNT;

    struct Setup {
        Ref<Orvanstead::FrontDeskCounter> frontDeskCounter;
        /// Lies on the desk while a guest pays.
        Ref<Object> roomKey;
        /// The groups become its children. It must stay active.
        Ref<Object> roomGroupParent;
        Template<RoomGroup> roomGroupPrefab;
        /// The middle of the first cell; the row grows along +x.
        Ref<Object> roomGroupRoot;
        float roomGroupCellSize = 8;
        /// Laid on a room's trash points, and destroyed when the room is clean.
        std::vector<Template<InteractableRoomTrash>> trashPrefabs;
        std::vector<Template<InteractableTouchable>> tipPrefabs;
        Ref<Orvanstead::CleaningView> cleaningView;
    };

    explicit RoomManager(Setup setup) : _setup(std::move(setup)) {}

    Routine Init(Ref<PaymentManager> paymentManager, Ref<ElevatorManager> elevatorManager,
                 Ref<GuestPositionManager> guestPositionManager, Ref<ElevatorWallPosition> elevatorWallPosition,
                 Action<Vec3> onElevatorWallChanged, Action<Vec3> onTouchTrashCan,
                 VendingMachineTouch onVendingMachineTouch);
    void Release();

    Ref<Orvanstead::FrontDeskCounter> FrontDeskCounter() const { return _setup.frontDeskCounter; }
    Ref<Object> RoomGroupParent() const { return _setup.roomGroupParent; }
    /// The guest rooms, locked ones too, by ascending id. The list grows with the row.
    const std::vector<Ref<Room>>& Rooms() const { return _rooms; }
    const std::map<int, Ref<Room>>& RoomDic() const { return _roomDic; }
    /// Every cell, the restroom's too.
    const std::vector<Ref<RoomGroup>>& RoomGroups() const { return _roomGroups; }
    Ref<Orvanstead::RestroomObject> RestroomObject() const { return _restroomObject; }

    /// In whatever state; false when the row has none of that id.
    Ref<Room> FindRoom(int roomId) const;
    /// The room of that id when it is clean or dirty. It changes nothing.
    Ref<Room> AssignSpecificRoom(int roomId) const;
    bool IsRoomAssignable(float roomId) const;
    std::vector<Ref<Room>> GetAvailableRooms() const;
    int GetAvailableRoomCount() const;
    /// The first clean room, else the first dirty one, else the first of all.
    Ref<Room> GetAvailableRoom() const;

    /// Both purchases finish in their first step, so neither can be cut off half done.
    Routine ExpandRoom(int targetRoomID, Action<> complete = {});
    Routine UpgradeRoomLevel(int targetRoomID, int targetLevel, Action<> complete = {});
    void SpawnElevator();
    static int GetVendingMachineUnlockConditionRoomID(int vendingMachineID);

    void UpdateUserLevelUI(int userLevel);
    void UpdateRoomLevelUI(int roomID, int level);
    void UpdateRoomPriceUI(int roomID, Money price);
    void UpdateRoomStateUI(int roomID, ERoomState state);

    void SetCounterRoomAsigning(const Ref<Room>& room, bool isLoading);
    void SetRoomkey(bool visible);
    void UpdatePurchaseUI(const Ref<Room>& room, ECounterType type, Money cashReceivedAmount);
    void UpdateProccessUI(bool isPurchase);
    void UpdatePaymentSuccessUI(bool isSuccess);
    /// Shows the success face, and the rooms again a little later.
    void DelayUpdateProccessUI(bool isPurchase);

    void SetCleaningView(bool active, int maxTrashCnt, int trashDoneCnt);
    void SetCleanaingViewCompleted();

    /// Fewer than `count` when the room's trash points run out.
    std::vector<Ref<InteractableRoomTrash>> SpawnTrashForRoom(Room& room, int count);
    Ref<InteractableTouchable> SpawnTipForRoom(const Room& room, Money tipPrice, const Ref<Object>& parent);
    static Ref<Object> GetRandomSpawnPoint(const std::vector<Ref<Object>>& points,
                                           const std::vector<Vec3>& usedPositions);

    /// Raised with the place of the row's end.
    Event<Vec3> OnElevatorWallChanged;

private:
    RoomGroup& AddGroup(bool isRoom, int roomLeftID, int roomRightID);
    void BuildRow();
    /// The cell of the restroom goes in ahead of the pair that follows it.
    void AddPair();
    /// Adds a locked pair when that room is the last of the row.
    void OfferNextPair(int unlockedRoomID);
    int LastRoomID() const;
    void UnlockRoom(int roomID);
    Routine DelayUpdateProccessUICoroutine(bool isPurchase);

    Setup _setup;
    Ref<ElevatorManager> _elevatorManager;
    Ref<ElevatorWallPosition> _elevatorWall;
    VendingMachineTouch _onVendingMachineTouch;
    std::vector<Ref<Room>> _rooms;
    std::map<int, Ref<Room>> _roomDic;
    std::vector<Ref<RoomGroup>> _roomGroups;
    Ref<Orvanstead::RestroomObject> _restroomObject;
    RoutineHandle _delayedDeskPage;
};

}
