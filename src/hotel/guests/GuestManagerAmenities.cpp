/*
 * Runs the restroom and vending machine visitors, each amenity with its own queue and its own
 * timed spawn loop. Two lists are kept per amenity: the queue decides who stands where, while the
 * active list holds guests from their spawn until they are removed and limits how many are brought
 * in. Unlocking an amenity restarts its loop. Joining a line sends its guests to their points and
 * ticks their states.
 */
#include "foundation/waits/CoroutineUtil.h"
#include "hotel/amenities/InteractableVendingmachine.h"
#include "hotel/amenities/RestroomObject.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/guests/RestroomGuest.h"
#include "hotel/guests/VendingmachineGuest.h"
#include "hotel/guests/states/VendingmachineStates.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead {

namespace {

template <class Guest>
Ref<Guest> BringIn(const std::vector<Template<Guest>>& prefabs, const GuestManager& manager) {
    // An empty list gives a null guest, which the callers take as no spawn, and keeps the random
    // pick from an empty range.
    if (prefabs.empty()) return {};
    const Template<Guest>& prefab = Random::Game().Pick(prefabs);
    return prefab.Instantiate(manager.PositionManager()->GetRandomizedSpawnPosition(), NO_ROTATION,
                              manager.GetObject());
}

/// Takes a copy of the queue, since a guest who is ticked may leave it.
template <class Guest, class Place>
void LineUp(std::vector<Ref<Guest>> queue, const Place& amenity) {
    // Guests beyond the last point get no new destination: with 3 points and 4 guests, the fourth
    // stays as it is until someone ahead leaves.
    for (int i = 0; i < std::ssize(queue) && i < amenity.GuestLineCount(); ++i) {
        const Object& point = *amenity.GetGuestLinePos(i);
        // A new walk would set the legs going, even in the middle of a purchase.
        if (!queue[i]->IsBoundFor(point)) queue[i]->MoveToPoint(point);
    }
    // Ticking comes after all the moves, so a state that checks its guest's place sees the new
    // destination. A guest without a state machine yet is passed over.
    for (const auto& guest : queue) guest->TickState();
}

}

void GuestManager::OnChangeRestroomMaxID(int maxID) {
    if (maxID <= 0) return;
    _cachedRestroom = _roomManager->RestroomObject();
    // Restarting replaces the running loop, so repeated unlocks never leave two loops bringing
    // guests to the same restroom.
    RestartCoroutine(_restroomSpawnCoroutine, Co_SpawnRestroomGuests());
}

Routine GuestManager::Co_SpawnRestroomGuests() {
    // The restroom object may not exist yet when the unlock is announced, so it is looked up again
    // each frame until it does.
    while (!_cachedRestroom) {
        co_await NextFrame{};
        _cachedRestroom = _roomManager->RestroomObject();
    }
    while (_isSpawningEnabled && _cachedRestroom) {
        co_await CoroutineUtil::WaitForSeconds(
            Random::Game().Range(RESTROOM_SPAWN_INTERVAL_MIN, RESTROOM_SPAWN_INTERVAL_MAX));
        // The limit counts active guests, not queued ones. With 3 line points, one guest who has
        // left the queue but is not yet removed and two in line make 3, so nobody new comes.
        if (std::ssize(_activeRestroomGuests) < _cachedRestroom->GuestLineCount()) SpawnRestroomGuest();
    }
}

void GuestManager::SpawnRestroomGuest() {
    const auto guest = BringIn(_setup.restroomGuestPrefabs, *this);
    if (!guest) return;
    guest->GetObject().SetName(Format("RestroomGuest_{0}", _totalGuestCnt++));
    // Init comes before joining the queue, because joining ticks the guest and there is no state
    // machine to tick before Init.
    guest->Init();
    _activeRestroomGuests.push_back(guest);
    EnqueueRestroomGuest(*guest);
}

int GuestManager::GetQueueIndex(const RestroomGuest& guest) const { return IndexIn(_restroomQueue, guest); }

Ref<RestroomGuest> GuestManager::GetFirstRestroomGuestInQueue() const {
    return _restroomQueue.empty() ? nullptr : _restroomQueue.front();
}

void GuestManager::EnqueueRestroomGuest(RestroomGuest& guest) {
    _restroomQueue.emplace_back(guest);
    UpdateRestroomQueuePositions();
}

void GuestManager::DequeueRestroomGuest(const RestroomGuest& guest) {
    // The line moves up only if the guest was really in it, so a repeated call does nothing.
    if (std::erase(_restroomQueue, &guest) > 0) UpdateRestroomQueuePositions();
}

// This frees the guest's share of the spawn limit, which leaving the queue alone does not.
void GuestManager::RemoveRestroomGuest(const RestroomGuest& guest) { std::erase(_activeRestroomGuests, &guest); }

void GuestManager::UpdateRestroomQueuePositions() {
    if (_cachedRestroom) LineUp(_restroomQueue, *_cachedRestroom);
}

void GuestManager::OnChangeVendingMachineMaxID(int maxID) {
    if (maxID <= 0) return;
    // Each change goes through all the machines, so those already running get a fresh loop as
    // well, and that loop may bring a guest at once.
    for (const auto& machine : _storageRoomManager->VendingMachineInteractables()) {
        _cachedVendingmachineDict[machine->VendingMachineID()] = machine;
        TryStartVendingMachineSpawn(machine->VendingMachineID());
    }
}

void GuestManager::TryStartVendingMachineSpawn(int vendingMachineID) {
    // Machines above the unlocked maximum are known but get no guests: with a maximum of 2,
    // machine 3 is cached here and its loop is not started.
    if (vendingMachineID > Facade_GameProgress::MaxVendingMachineID()) return;
    RestartCoroutine(_vendingmachineSpawnCoroutines[vendingMachineID],
                     Co_SpawnVendingMachineGuests_PerMachine(vendingMachineID));
}

Routine GuestManager::Co_SpawnVendingMachineGuests_PerMachine(int vendingMachineID) {
    const auto machine = _cachedVendingmachineDict[vendingMachineID];
    while (_isSpawningEnabled && machine) {
        // The check comes before the wait, so the first guest sets out as soon as the loop starts,
        // whereas the restroom loop waits first.
        if (std::ssize(_activeVendingGuests[vendingMachineID]) < machine->GuestLineCount()) {
            SpawnVendingmachineGuest(vendingMachineID);
        }
        co_await CoroutineUtil::WaitForSeconds(
            Random::Game().Range(VENDINGMACHINE_SPAWN_INTERVAL_MIN, VENDINGMACHINE_SPAWN_INTERVAL_MAX));
    }
}

void GuestManager::SpawnVendingmachineGuest(int vendingMachineID) {
    const auto guest = BringIn(_setup.vendingMachinePrefabs, *this);
    if (!guest) return;
    guest->GetObject().SetName(Format("VendingGuest_VM{0}_{1}", vendingMachineID, _totalGuestCnt++));
    EnqueueVendingmachineGuest(vendingMachineID, *guest);
}

int GuestManager::GetQueueIndex(const VendingmachineGuest& guest, int vendingMachineID) const {
    const std::string& name = guest.GetObject().Name();
    const auto queue = _vendingQueueDict.find(vendingMachineID);
    // A search is used rather than the index operator, which would add an empty queue and cannot
    // be used in a const method.
    if (queue == _vendingQueueDict.end()) {
        Log::Error(Format("(Queue index -1)VendingmachineGuest - GetQueueIndex: {0}, {1}", name, vendingMachineID));
        return -1;
    }
    const int index = IndexIn(queue->second, guest);
    if (index < 0) {
        Log::Error(
            Format("VendingmachineGuest - GetQueueIndex: {0}, {1}, {2}", name, vendingMachineID, queue->second.size()));
    }
    return index;
}

void GuestManager::EnqueueVendingmachineGuest(int vendingMachineID, VendingmachineGuest& guest) {
    for (auto* guests : {&_vendingQueueDict[vendingMachineID], &_activeVendingGuests[vendingMachineID]}) {
        // A guest already listed is not added again, so a guest holds one place in the line and
        // counts once towards the limit.
        if (IndexIn(*guests, guest) < 0) guests->emplace_back(guest);
    }
    UpdateVendingQueuePositions(vendingMachineID);

    const GuestPositionManager& positions = *_setup.positionManager;
    // Init must come before the state change, which does nothing while there is no state machine.
    // The line update above has already given the guest its destination, and the way out is drawn
    // now and carried along in the visit.
    guest.Init(vendingMachineID);
    guest.ChangeState<VendingmachineWaitingState>(VendingmachineVisit{
        .machine = _cachedVendingmachineDict[vendingMachineID],
        .guestManager = this,
        .despawnPos = positions.GetRandomizedDespawnPosition(),
        .despawnRot = positions.DespawnPosition()->Rotation(),
    });
}

void GuestManager::DequeueVendingmachineGuest(const VendingmachineGuest& guest) {
    // The caller gives no machine ID, so every queue is searched; those without the guest stay
    // unchanged.
    for (auto& [id, queue] : _vendingQueueDict) std::erase(queue, &guest);
}

void GuestManager::RemoveVendingmachineGuest(const VendingmachineGuest& guest) {
    for (auto& [id, guests] : _activeVendingGuests) std::erase(guests, &guest);
}

void GuestManager::UpdateVendingQueuePositions(int vendingMachineID) {
    const auto machine = _cachedVendingmachineDict[vendingMachineID];
    if (machine) LineUp(_vendingQueueDict[vendingMachineID], *machine);
}

}
