/*
 * Picks random points around the entrance and exit and looks up places in the queue. Queue lookups
 * pass through GetQueueLine, whose range check turns a bad index into null; GetQueuePosition logs
 * that and hands back an empty reference.
 */
#include "hotel/guests/GuestPositionManager.h"

#include "hotel/guests/GuestCounterQueueLine.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Orvanstead {

Vec3 GuestPositionManager::GetRandomizedSpawnPosition() const {
    return GetRandomPositionAround(_setup.spawnPosition->Position(), _spawnRadius);
}

Vec3 GuestPositionManager::GetRandomizedDespawnPosition() const {
    return GetRandomPositionAround(_setup.despawnPosition->Position(), _despawnRadius);
}

Vec3 GuestPositionManager::GetRandomPositionAround(Vec3 center, float radius) {
    const Vec2 offset = Random::Game().InsideUnitCircle() * radius;
    // The disc lies flat: its y becomes world z, so the result keeps the height of the centre.
    return center + Vec3(offset.x, 0, offset.y);
}

Ref<GuestCounterQueueLine> GuestPositionManager::GetQueueLine(int index) const {
    return index >= 0 && index < QueueSize() ? _setup.queuePositions[index] : nullptr;
}

Ref<Object> GuestPositionManager::GetQueuePosition(int index) const {
    if (const auto line = GetQueueLine(index)) return line->CenterPos;
    Log::Error(Format("[GuestPositionManager] 잘못된 큐 인덱스 요청: {0}", index));
    return {};
}

}
