/*
 * Runs the elevator's traffic with two endless coroutines: one opens and closes the doors and
 * exchanges the passengers in between, the other sends new guests to the lines in front. A guest
 * passes from `_waitingQueue`, while walking up, to `_arrivedGuests`, while standing in line, and
 * to `_innerGuests` once aboard; on the next opening it walks out and releases itself. The cycle
 * waits until `SpawnElevator` has made the car, and the wall supplies the lines and the places
 * inside.
 */
#include "hotel/elevator/ElevatorManager.h"

#include <algorithm>

#include "foundation/waits/CoroutineUtil.h"
#include "hotel/elevator/Elevator.h"
#include "hotel/elevator/ElevatorGuest.h"
#include "hotel/elevator/ElevatorWallPosition.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/core/Random.h"

namespace Orvanstead {

namespace {

void ReleaseAll(std::vector<Ref<ElevatorGuest>>& guests) {
    // The member is emptied before the first release, so the loop runs over its own list whatever
    // a release may lead to.
    for (const auto& guest : std::exchange(guests, {})) {
        if (guest) guest->Release();
    }
}

}

void ElevatorManager::Init(const Ref<GuestPositionManager>& positionManager, const Ref<RoomManager>& roomManager,
                           const Action<Vec3>& onTouchTrashCan) {
    _positionManager = positionManager;
    _roomManager = roomManager;
    _onTouchTrashCan = onTouchTrashCan;
    if (roomManager) roomManager->OnElevatorWallChanged.Add(this, &ElevatorManager::OnElevatorWallChanged);
    StartCoroutine(ElevatorCycle());
    StartCoroutine(SpawnOutsideGuestLoop());
}

void ElevatorManager::Release() {
    // Comes first, because the door cycle uses `_elevator` without a check once it is running.
    StopAllCoroutines();
    if (_elevator) _elevator->Release();
    _elevator = {};
    if (_roomManager) _roomManager->OnElevatorWallChanged.RemoveAll(this);
    ClearAllGuests();
}

void ElevatorManager::SpawnElevator(const Ref<ElevatorWallPosition>& elevatorWall, Vec3 position) {
    _elevatorWall = elevatorWall;
    // Later calls keep the existing car and merely give it the new wall and position.
    if (!_elevator) {
        _elevator = _setup.elevatorPrefab.Instantiate(position, NO_ROTATION, GetObject());
        _elevator->Init(elevatorWall, {this, &ElevatorManager::OnElevatorDoorOpened},
                        {this, &ElevatorManager::OnElevatorDoorClosed}, _onTouchTrashCan);
    }
    _elevator->GetObject().SetPosition(position);
}

void ElevatorManager::OnElevatorWallChanged(Vec3 newPosition) {
    if (!_elevator || !_elevatorWall) return;
    _elevator->GetObject().SetPosition(newPosition);
    ClearAllGuests();
}

void ElevatorManager::ClearAllGuests() {
    // The exchange holds its own copy of the boarders and would go on moving guests that are
    // released below.
    StopCoroutine(_exchange);
    ReleaseAll(_waitingQueue);
    ReleaseAll(_arrivedGuests);
    ClearInnerGuests();
}

void ElevatorManager::ClearInnerGuests() { ReleaseAll(_innerGuests); }

bool ElevatorManager::HasEmptySpace() const {
    // The places inside set the capacity; without a wall there is no room at all.
    return _elevatorWall && _innerGuests.size() < _elevatorWall->ElevatorInnerPoses().size();
}

Routine ElevatorManager::ElevatorCycle() {
    while (!_elevator) co_await NextFrame{};
    while (true) {
        _elevator->SetDoor(true);
        co_await CoroutineUtil::WaitForSeconds(DOOR_OPEN_DELAY);
        StartExchange();
        co_await _exchange.Finished();
        co_await CoroutineUtil::WaitForSeconds(MIN_DOOR_OPEN_TIME);
        _elevator->SetDoor(false);
        co_await CoroutineUtil::WaitForSeconds(ELEVATOR_DELAY);
    }
}

void ElevatorManager::StartExchange() {
    if (!_exchange) _exchange = StartCoroutine(ExitAndBoardGuests());
}

Routine ElevatorManager::ExitAndBoardGuests() {
    // Passengers leave before anyone boards, which frees the places that `HasEmptySpace` counts.
    co_await ExitAllGuestsFromElevator();
    UpdateElevatorQueuePositions();
    co_await BoardWaitingGuests();
}

Routine ElevatorManager::ExitAllGuestsFromElevator() {
    while (HasAnyGuest()) {
        // The last to board is the first to leave. Once taken off the list, the guest is no longer
        // reached by `ClearAllGuests` and ends its own walk.
        const auto guest = _innerGuests.back();
        _innerGuests.pop_back();
        guest->ExitElevator(_positionManager->GetRandomizedDespawnPosition(),
                            _positionManager->DespawnPosition()->Rotation());
        co_await CoroutineUtil::WaitForSeconds(DROP_DELAY);
    }
}

void ElevatorManager::UpdateElevatorQueuePositions() {
    for (std::size_t i = 0; i < _arrivedGuests.size(); ++i) {
        const auto guest = _arrivedGuests[i];
        // `TrySpawnGuest` holds waiting and arrived guests together to the number of lines, which
        // keeps this index within them.
        guest->MoveToPoint(*_elevatorWall->ElevatorLines()[i], {guest, [guest] { guest->SetMoveAnimation(false); }});
    }
}

Routine ElevatorManager::BoardWaitingGuests() {
    // Whoever reaches the line from now on takes the next car.
    const Guests boarders = _arrivedGuests;
    for (const auto& guest : boarders) {
        // Those who find no room stay in `_arrivedGuests` and try again with the next car.
        if (!HasEmptySpace()) break;
        // The number aboard is also the index of the next free place: with two inside, the third
        // guest goes to index 2.
        const Object& place = *_elevatorWall->ElevatorInnerPoses()[_innerGuests.size()];
        if (!guest->StandsAt(place)) {
            // Shared between this coroutine and the movement's callback, so the flag outlives
            // whichever ends first.
            const auto hasArrived = std::make_shared<bool>(false);
            guest->MoveToPoint(place, [hasArrived] { *hasArrived = true; });
            while (!*hasArrived) co_await NextFrame{};
        }
        // Until it stands inside, the guest still counts towards the limit in `TrySpawnGuest`, and
        // `ClearAllGuests` can still find it.
        std::erase(_arrivedGuests, guest);
        guest->SetMoveAnimation(false);
        AddGuestToElevator(guest);
        co_await CoroutineUtil::WaitForSeconds(DROP_DELAY);
    }
}

void ElevatorManager::AddGuestToElevator(const Ref<ElevatorGuest>& guest) {
    if (HasEmptySpace()) _innerGuests.push_back(guest);
}

Routine ElevatorManager::SpawnOutsideGuestLoop() {
    while (true) {
        const float pause = Random::Game().Range(GUEST_SPAWN_MIN_DELAY, GUEST_SPAWN_MAX_DELAY);
        // The first try comes before any pause, and a failed one is not repeated until a pause has
        // passed.
        if (!TrySpawnGuest()) co_await NextFrame{};
        co_await CoroutineUtil::WaitForSeconds(pause);
    }
}

bool ElevatorManager::TrySpawnGuest() {
    // With three lines, two guests walking up and one standing there already block a new one. A
    // wall without lines blocks too, so `FirstFreeLine` has at least one to return.
    if (!_elevatorWall || _waitingQueue.size() + _arrivedGuests.size() >= _elevatorWall->ElevatorLines().size())
        return false;

    const Object& spawn = *_positionManager->SpawnPosition();
    const auto guest = SpawnElevatorGuest(spawn.Position(), spawn.Rotation());
    if (!guest) return false;

    guest->MoveToPoint(*FirstFreeLine(), {this, [this, guest] { OnGuestArrived(guest); }});
    _waitingQueue.push_back(guest);
    return true;
}

Ref<ElevatorGuest> ElevatorManager::SpawnElevatorGuest(Vec3 position, Quat rotation) {
    if (!_isSpawningEnabled || _setup.elevatorGuestPrefabs.empty()) return {};
    _lastSpawnedIndex = GetRandomGuestIndex();
    const auto guest = _setup.elevatorGuestPrefabs[_lastSpawnedIndex].Instantiate(position, rotation, GetObject());
    if (guest) guest->Init();
    return guest;
}

int ElevatorManager::GetRandomGuestIndex() const {
    const int count = static_cast<int>(_setup.elevatorGuestPrefabs.size());
    const int index = Random::Game().Range(0, count);
    // Avoids the same prefab twice in a row by taking the next one, wrapping at the end: of four,
    // a repeated 3 becomes 0. A single prefab does repeat, since 1 % 1 is 0.
    return index == _lastSpawnedIndex ? (index + 1) % count : index;
}

Ref<Object> ElevatorManager::FirstFreeLine() const {
    const auto& lines = _elevatorWall->ElevatorLines();
    for (const auto& line : lines) {
        // In a long row several guests are on their way at once, and each has its line already.
        const auto hasIt = [&line](const Ref<ElevatorGuest>& guest) { return guest->IsBoundFor(*line); };
        if (std::ranges::none_of(_waitingQueue, hasIt) && std::ranges::none_of(_arrivedGuests, hasIt)) return line;
    }
    return lines.back();
}

void ElevatorManager::OnGuestArrived(const Ref<ElevatorGuest>& guest) {
    // A guest that is no longer waiting, because it was cleared or has already been counted, is
    // ignored, so nobody enters the line twice.
    if (!guest || std::erase(_waitingQueue, guest) == 0) return;
    _arrivedGuests.push_back(guest);
    guest->SetMoveAnimation(false);
}

}
