/*
 * Decides how many parties come to the front desk and when. At the start one guest is placed
 * straight at the head of the line and the rest are put on a schedule of due times. Coroutines
 * take entries off that schedule, build a party for each and hand it to the queue.
 */
#include "foundation/waits/CoroutineUtil.h"
#include "hotel/guests/GuestGroup.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/GuestPositionManager.h"
#include "hotel/guests/HotelGuest.h"
#include "hotel/rooms/RoomManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace Orvanstead {

namespace {

constexpr int MAX_PARTY_SIZE = 3;

}

void GuestManager::CheckAndSpawnNewGuests(bool isTutorial) {
    if (!_isSpawningEnabled) return;
    // With 4 free rooms and an empty queue, 4 parties are wanted: one appears now and 3 are
    // scheduled. The tutorial guest comes even when no room is free.
    int wanted = _roomManager->GetAvailableRoomCount() - GetQueueCount();
    if (!isTutorial && wanted <= 0) return;

    if (!IsQueueFull()) {
        const Template<HotelGuest> prefab = FirstGuestPrefab(isTutorial);
        if (!prefab) {
            Log::Warning("CheckAndSpawnNewGuests - Baby 제외하고 튜토리얼 스폰 가능한 손님 프리팹이 없습니다.");
            return;
        }
        const Object& head = *_setup.positionManager->GetQueuePosition(0);
        HotelGuest& guest = *prefab.Instantiate(head.Position(), head.Rotation(), GetObject());
        guest.GetObject().SetName(Format("HotelGuest_{0}", _totalGuestCnt++));
        guest.SetMainGuest(true);
        // Joining the queue comes first, so the guest already has its index when Init runs.
        EnqueueGuest(guest);
        guest.Init();
        --wanted;
    }
    if (wanted > 0) SpawnNewGuest(wanted, false);
}

Template<HotelGuest> GuestManager::FirstGuestPrefab(bool isTutorial) const {
    if (!isTutorial) return DrawPrefab(false);
    // The tutorial has no substitute: without this type an empty template is returned, and the
    // caller then schedules nobody either.
    for (const auto& [type, prefab] : _setup.roomGuestPrefabs) {
        if (type == EGuestType::W_Blonde) return prefab;
    }
    return {};
}

Template<HotelGuest> GuestManager::DrawPrefab(bool allowBaby) const {
    std::vector<const HotelGuestPrefab*> allowed;
    for (const auto& entry : _setup.roomGuestPrefabs) {
        if (allowBaby || !IsBabyType(entry.type)) allowed.push_back(&entry);
    }
    return allowed.empty() ? Template<HotelGuest>() : Random::Game().Pick(allowed)->prefab;
}

void GuestManager::SpawnNewGuest(int amount, bool isForcedSpawnImmediate) {
    if (!_isSpawningEnabled) return;

    double due = _spawnQueue.empty() ? Time::Now() : _spawnQueue.front();
    for (int i = 0; i < amount && !IsQueueFull(); ++i) {
        // From an empty schedule at time 100, three parties are due at 104, 108 and 112.
        due += HOTEL_SPAWN_INTERVAL;
        _spawnQueue.push_back(due);
    }
    // Earlier routines run on, and all serve the one schedule.
    _spawnCoroutine = StartCoroutine(ProcessSpawnQueue(isForcedSpawnImmediate));
}

Routine GuestManager::ProcessSpawnQueue(bool isForced) {
    while (!_spawnQueue.empty()) {
        if (!isForced) co_await CoroutineUtil::WaitForSeconds(_spawnQueue.front() - Time::Now());
        // The wait gives other routines time to take the last entry, and spawning may have been
        // switched off meanwhile, so both are checked again before the front is removed.
        if (_spawnQueue.empty() || !_isSpawningEnabled) co_return;

        _spawnQueue.pop_front();
        // The entry is already used up, so a party that finds the queue full is dropped rather
        // than postponed.
        if (IsQueueFull()) continue;

        const GuestGroup group = SpawnGuestGroup();
        if (!group.MainGuest) continue;
        for (const auto& companion : group.Companions) companion->Init();
        EnqueueGuestGroup(group);
        group.MainGuest->Init();
    }
}

GuestGroup GuestManager::SpawnGuestGroup() {
    // The upper bound is exclusive, so sizes run from 1 to 3. A size of 3 makes one main guest and
    // two companions.
    const int size = Random::Game().Range(1, MAX_PARTY_SIZE + 1);
    GuestGroup group{SpawnGuestInternal(false), {}};
    for (int i = 1; group.MainGuest && i < size; ++i) {
        // A companion that cannot be made only shrinks the party, while a missing main guest
        // leaves it empty.
        if (const auto companion = SpawnGuestInternal(true)) group.Companions.push_back(companion);
    }
    return group;
}

Ref<HotelGuest> GuestManager::SpawnGuestInternal(bool allowBaby) {
    const Template<HotelGuest> prefab = DrawPrefab(allowBaby);
    if (!prefab) {
        Log::Warning("SpawnGuestInternal - 필터링 후 생성 가능한 프리팹이 없습니다.");
        return {};
    }
    const GuestPositionManager& positions = *_setup.positionManager;
    return prefab.Instantiate(positions.GetRandomizedSpawnPosition(), positions.SpawnPosition()->Rotation(),
                              GetObject());
}

}
