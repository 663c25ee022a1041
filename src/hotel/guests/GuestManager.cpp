/*
 * Starts and stops the guest systems and keeps the front desk queue. The queue holds one main
 * guest per party, and a guest's index in it is also the index of the place to stand at. Each
 * change to the queue therefore has to send guests to their places again, and a new head is put
 * into its waiting state.
 */
#include "hotel/guests/GuestManager.h"

#include "hotel/guests/GuestCounterQueueLine.h"
#include "hotel/guests/GuestGroup.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/guests/GuestReactionManager.h"
#include "hotel/guests/HotelGuest.h"
#include "hotel/guests/states/WaitingInQueueState.h"
#include "platform/navigation/NavAgent.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/tutorial/TutorialManager.h"

namespace Orvanstead {

namespace {

constexpr float COMPANION_INTERVAL = 0.3F;
constexpr float DEQUEUE_DELAY = 2.25F;

}

void GuestManager::Init(const Ref<RoomManager>& roomManager, const Ref<TutorialManager>& tutorialManager,
                        const Ref<StorageRoomManager>& storageRoomManager) {
    _setup.reactionManager->Init();
    _roomManager = roomManager;
    _storageRoomManager = storageRoomManager;
    _totalGuestCnt = 1;
    // The room manager must be stored before this call, which asks it for the number of free
    // rooms.
    CheckAndSpawnNewGuests(tutorialManager &&
                           tutorialManager->FirstTutorialType() == EFirstTutorialType::FrontDeskClick);

    Facade_GameProgress::OnChangeRestroomMaxID.Add(this, &GuestManager::OnChangeRestroomMaxID);
    // The event tells of changes only, so the handler is called once by hand with the current
    // value to start what is already unlocked.
    OnChangeRestroomMaxID(Facade_GameProgress::MaxRestroomID());
    Facade_GameProgress::OnChangeVendingMachineMaxID.Add(this, &GuestManager::OnChangeVendingMachineMaxID);
    OnChangeVendingMachineMaxID(Facade_GameProgress::MaxVendingMachineID());
}

void GuestManager::Release() {
    Facade_GameProgress::OnChangeRestroomMaxID.RemoveAll(this);
    Facade_GameProgress::OnChangeVendingMachineMaxID.RemoveAll(this);
    _setup.positionManager->Release();
    _setup.reactionManager->Release();
    _guestQueue.clear();
    _spawnQueue.clear();
    _vendingmachineSpawnCoroutines.clear();
    StopAllCoroutines();

    // Left running, they would check out of rooms and into a desk that have been released.
    for (const auto& guest : GetObject().GetAllInChildren<GuestBase>()) {
        guest->SetEnabled(false);
        guest->StopAllCoroutines();
    }
}

void GuestManager::SetSpawningEnabled(bool isEnabled) {
    _isSpawningEnabled = isEnabled;
    if (isEnabled) return;
    // Clearing the schedule also ends spawn routines other than the one held in the handle, since
    // each stops when it wakes to an empty schedule. Guests already in the hotel carry on.
    _spawnQueue.clear();
    StopCoroutine(_spawnCoroutine);
}

int GuestManager::GetQueueIndex(const GuestBase& guest) const { return IndexIn(_guestQueue, guest); }

Ref<HotelGuest> GuestManager::GetFirstGuestInQueue() const {
    return _guestQueue.empty() ? nullptr : _guestQueue.front();
}

// This counts parties, not people: a main guest with two companions takes one place.
bool GuestManager::IsQueueFull() const { return GetQueueCount() >= _setup.positionManager->QueueSize(); }

void GuestManager::EnqueueGuest(HotelGuest& guest) {
    _guestQueue.emplace_back(guest);
    UpdateQueuePositions();
}

void GuestManager::EnqueueGuestGroup(const GuestGroup& group) {
    HotelGuest& mainGuest = *group.MainGuest;
    mainGuest.SetMainGuest(true);
    mainGuest.SetCompanions(group.Companions);
    _guestQueue.emplace_back(mainGuest);

    // The party was just added, so its place is the last index: with two parties ahead the count
    // is 3 and the line is 2. That line must exist, so callers check for a full queue first.
    const auto line = _setup.positionManager->GetQueueLine(GetQueueCount() - 1);
    mainGuest.MoveToPoint(*line->CenterPos);
    mainGuest.SendCompanions(line->SidePoses, COMPANION_INTERVAL);
}

void GuestManager::DelayDequeueGuest() { InvokeAfter(DEQUEUE_DELAY, {this, &GuestManager::DequeueGuest}); }

void GuestManager::DequeueGuest() {
    // The call comes after a delay, and the queue may have been emptied by then.
    if (_guestQueue.empty()) return;
    _guestQueue.erase(_guestQueue.begin());
    UpdateQueuePositions();
    if (const auto head = GetFirstGuestInQueue()) head->ChangeState<WaitingInQueueState>();
}

void GuestManager::UpdateQueuePositions() {
    for (int i = 0; i < GetQueueCount(); ++i) {
        const auto& guest = _guestQueue[i];
        const auto point = _setup.positionManager->GetQueuePosition(i);
        if (!guest || !point) continue;
        // Only the destination changes, so a walk under way keeps its coroutine and its arrival
        // callbacks. The rotation is set at once, without a gradual turn.
        guest->NavAgent()->SetDestination(point->Position());
        guest->GetObject().SetRotation(point->Rotation());
    }
}

}
