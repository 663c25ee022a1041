#pragma once

#include <deque>
#include <map>
#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "hotel/guests/EGuestType.h"
#include "platform/scene/Template.h"

namespace Orvanstead {

class GuestBase;
class GuestPositionManager;
class GuestReactionManager;
class HotelGuest;
class InteractableVendingmachine;
class RestroomGuest;
class RestroomObject;
class RoomManager;
class StorageRoomManager;
class TutorialManager;
class VendingmachineGuest;

struct GuestGroup;

/// A template with the type of the guest it makes, which must be known before a copy exists.
struct HotelGuestPrefab {
    EGuestType type = EGuestType::W_Ponytail;
    Template<HotelGuest> prefab;
};

/// Brings guests in and keeps their queues: at the front desk, at the restroom and at each vending machine.
class GuestManager : public BehaviourBase {
public:
    static constexpr float HOTEL_SPAWN_INTERVAL = 4;
    static constexpr float RESTROOM_SPAWN_INTERVAL_MIN = 7;
    static constexpr float RESTROOM_SPAWN_INTERVAL_MAX = 30;
    static constexpr float VENDINGMACHINE_SPAWN_INTERVAL_MIN = 7;
    static constexpr float VENDINGMACHINE_SPAWN_INTERVAL_MAX = 30;

    /// Guests become children of the manager's object, which must stay active.
    struct Setup {
        Ref<GuestPositionManager> positionManager;
        Ref<GuestReactionManager> reactionManager;
        /// The tutorial's first guest is the `W_Blonde` one.
        std::vector<HotelGuestPrefab> roomGuestPrefabs;
        std::vector<Template<RestroomGuest>> restroomGuestPrefabs;
        std::vector<Template<VendingmachineGuest>> vendingMachinePrefabs;
    };

    explicit GuestManager(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Ref<RoomManager>& roomManager, const Ref<TutorialManager>& tutorialManager,
              const Ref<StorageRoomManager>& storageRoomManager);
    /// The guests stop where they are, and end with the scene.
    void Release();
    /// Switching it on starts nothing by itself.
    void SetSpawningEnabled(bool isEnabled);

    Ref<GuestPositionManager> PositionManager() const { return _setup.positionManager; }
    Ref<GuestReactionManager> ReactionManager() const { return _setup.reactionManager; }

    /// Schedules that many parties. Forced, everything that is scheduled arrives now.
    void SpawnNewGuest(int amount, bool isForcedSpawnImmediate);

    int GetQueueCount() const { return static_cast<int>(_guestQueue.size()); }
    /// From 0; -1 for anybody who is not in the queue.
    int GetQueueIndex(const GuestBase& guest) const;
    bool IsGuestFirstInLine(const GuestBase& guest) const { return GetQueueIndex(guest) == 0; }
    Ref<HotelGuest> GetFirstGuestInQueue() const;
    bool IsQueueFull() const;
    void EnqueueGuest(HotelGuest& guest);
    /// Gives the party that has been served the time to step aside, then advances the queue.
    void DelayDequeueGuest();
    void DequeueGuest();

    void OnChangeRestroomMaxID(int maxID);
    int GetQueueIndex(const RestroomGuest& guest) const;
    Ref<RestroomGuest> GetFirstRestroomGuestInQueue() const;
    void EnqueueRestroomGuest(RestroomGuest& guest);
    void DequeueRestroomGuest(const RestroomGuest& guest);
    void RemoveRestroomGuest(const RestroomGuest& guest);

    void OnChangeVendingMachineMaxID(int maxID);
    const std::map<int, Ref<InteractableVendingmachine>>& CachedVendingmachineDict() const {
        return _cachedVendingmachineDict;
    }
    int GetQueueIndex(const VendingmachineGuest& guest, int vendingMachineID) const;
    void EnqueueVendingmachineGuest(int vendingMachineID, VendingmachineGuest& guest);
    /// The others step up only when the next guest joins the queue.
    void DequeueVendingmachineGuest(const VendingmachineGuest& guest);
    void RemoveVendingmachineGuest(const VendingmachineGuest& guest);

private:
    template <class Guest>
    static int IndexIn(const std::vector<Ref<Guest>>& queue, const GuestBase& guest) {
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (queue[i].Get() == &guest) return static_cast<int>(i);
        }
        return -1;
    }

    void CheckAndSpawnNewGuests(bool isTutorial);
    Template<HotelGuest> FirstGuestPrefab(bool isTutorial) const;
    Template<HotelGuest> DrawPrefab(bool allowBaby) const;
    Routine ProcessSpawnQueue(bool isForced);
    GuestGroup SpawnGuestGroup();
    Ref<HotelGuest> SpawnGuestInternal(bool allowBaby);
    void EnqueueGuestGroup(const GuestGroup& group);
    void UpdateQueuePositions();

    Routine Co_SpawnRestroomGuests();
    void SpawnRestroomGuest();
    void UpdateRestroomQueuePositions();

    void TryStartVendingMachineSpawn(int vendingMachineID);
    Routine Co_SpawnVendingMachineGuests_PerMachine(int vendingMachineID);
    void SpawnVendingmachineGuest(int vendingMachineID);
    void UpdateVendingQueuePositions(int vendingMachineID);

    Setup _setup;
    Ref<RoomManager> _roomManager;
    Ref<StorageRoomManager> _storageRoomManager;
    int _totalGuestCnt = 1;
    bool _isSpawningEnabled = true;

    std::vector<Ref<HotelGuest>> _guestQueue;
    /// The game times at which parties are due.
    std::deque<double> _spawnQueue;
    RoutineHandle _spawnCoroutine;

    Ref<RestroomObject> _cachedRestroom;
    std::vector<Ref<RestroomGuest>> _restroomQueue;
    std::vector<Ref<RestroomGuest>> _activeRestroomGuests;
    RoutineHandle _restroomSpawnCoroutine;

    std::map<int, Ref<InteractableVendingmachine>> _cachedVendingmachineDict;
    std::map<int, std::vector<Ref<VendingmachineGuest>>> _vendingQueueDict;
    std::map<int, std::vector<Ref<VendingmachineGuest>>> _activeVendingGuests;
    std::map<int, RoutineHandle> _vendingmachineSpawnCoroutines;
};

}
