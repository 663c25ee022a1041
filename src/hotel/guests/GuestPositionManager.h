#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"

namespace Orvanstead {

class GuestCounterQueueLine;

/// Where guests come from, queue and go to.
class GuestPositionManager : public BehaviourBase {
public:
    /// All points lie on the navigation mesh.
    struct Setup {
        Ref<Object> spawnPosition;
        /// Some guests vanish up to five metres from here, all of which must lie outside the hotel.
        Ref<Object> despawnPosition;
        /// The front of the queue first. Their number is the queue's capacity.
        std::vector<Ref<GuestCounterQueueLine>> queuePositions;
    };

    explicit GuestPositionManager(Setup setup) : _setup(std::move(setup)) {}

    void Release() { _setup.queuePositions.clear(); }

    Ref<Object> SpawnPosition() const { return _setup.spawnPosition; }
    Ref<Object> DespawnPosition() const { return _setup.despawnPosition; }
    Vec3 GetRandomizedSpawnPosition() const;
    Vec3 GetRandomizedDespawnPosition() const;
    static Vec3 GetRandomPositionAround(Vec3 center, float radius);

    int QueueSize() const { return static_cast<int>(_setup.queuePositions.size()); }
    /// False outside the queue.
    Ref<GuestCounterQueueLine> GetQueueLine(int index) const;
    /// The main guest's point of that line. An index outside the queue is an error.
    Ref<Object> GetQueuePosition(int index) const;
    Ref<GuestCounterQueueLine> FirstSpawnPosition() const { return GetQueueLine(0); }

private:
    static constexpr float _spawnRadius = 0.1F;
    static constexpr float _despawnRadius = 5;

    Setup _setup;
};

}
