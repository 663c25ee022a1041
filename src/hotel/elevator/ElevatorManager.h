#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/scene/Template.h"

namespace Orvanstead {

class Elevator;
class ElevatorGuest;
class ElevatorWallPosition;
class GuestPositionManager;
class RoomManager;

/// Runs the elevator at the end of the row, and its stream of riders, who have nothing to do with the front desk.
/// A rider is on the way to the line, in the line, or in the car: never in two of them.
class ElevatorManager : public BehaviourBase {
public:
    static constexpr float DOOR_OPEN_DELAY = 1.5F;
    static constexpr float DROP_DELAY = 0.3F;
    static constexpr float MIN_DOOR_OPEN_TIME = 4;
    static constexpr float ELEVATOR_DELAY = 23;
    static constexpr float GUEST_SPAWN_MIN_DELAY = 15;
    static constexpr float GUEST_SPAWN_MAX_DELAY = 40;

    /// The elevator and its riders become children of the manager's object, which must stay active.
    struct Setup {
        Template<Elevator> elevatorPrefab;
        std::vector<Template<ElevatorGuest>> elevatorGuestPrefabs;
    };

    explicit ElevatorManager(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Ref<GuestPositionManager>& positionManager, const Ref<RoomManager>& roomManager,
              const Action<Vec3>& onTouchTrashCan);
    void Release();
    void SetSpawningEnabled(bool isEnabled) { _isSpawningEnabled = isEnabled; }

    /// Makes the elevator the first time, and moves it.
    void SpawnElevator(const Ref<ElevatorWallPosition>& elevatorWall, Vec3 position);
    void OnElevatorWallChanged(Vec3 newPosition);

    /// Sends a guest to the line, unless that is full.
    bool TrySpawnGuest();
    void ClearAllGuests();
    void ClearInnerGuests();

    bool HasAnyGuest() const { return !_innerGuests.empty(); }
    bool AreAllGuestsExited() const { return _innerGuests.empty(); }
    bool HasEmptySpace() const;

private:
    using Guests = std::vector<Ref<ElevatorGuest>>;

    Routine ElevatorCycle();
    void StartExchange();
    void OnElevatorDoorOpened() { StartExchange(); }
    void OnElevatorDoorClosed() { ClearInnerGuests(); }
    Routine ExitAndBoardGuests();
    Routine ExitAllGuestsFromElevator();
    Routine BoardWaitingGuests();
    void AddGuestToElevator(const Ref<ElevatorGuest>& guest);
    void UpdateElevatorQueuePositions();

    Routine SpawnOutsideGuestLoop();
    Ref<ElevatorGuest> SpawnElevatorGuest(Vec3 position, Quat rotation);
    int GetRandomGuestIndex() const;
    Ref<Object> FirstFreeLine() const;
    void OnGuestArrived(const Ref<ElevatorGuest>& guest);

    Setup _setup;
    Ref<RoomManager> _roomManager;
    Ref<GuestPositionManager> _positionManager;
    Ref<ElevatorWallPosition> _elevatorWall;
    Ref<Elevator> _elevator;
    Action<Vec3> _onTouchTrashCan;
    Guests _waitingQueue;
    Guests _arrivedGuests;
    Guests _innerGuests;
    /// The one run of leaving and boarding that may be under way.
    RoutineHandle _exchange;
    int _lastSpawnedIndex = -1;
    bool _isSpawningEnabled = true;
};

}
