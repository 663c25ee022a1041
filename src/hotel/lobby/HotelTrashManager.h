#pragma once

#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/scene/Template.h"

namespace Orvanstead {

class HotelGroundTrashPos;
class HotelTrashPos;
class HotelWallTrashPos;
class InteractableHotelTrash;

/// Lets the lobby get dirty, and keeps the stored count of pieces true.
class HotelTrashManager : public BehaviourBase {
public:
    using Prefabs = std::vector<Template<InteractableHotelTrash>>;

    /// Spots and furniture must be there, and within reach, in every lobby variant; together they are at least ten.
    struct Setup {
        Prefabs wallTrashPrefabs;
        Prefabs groundTrashPrefabs;
        std::vector<Ref<HotelWallTrashPos>> wallTrashPositions;
        std::vector<Ref<HotelGroundTrashPos>> groundTrashPositions;
        /// Stands in the scene for good, and is made clean at the start.
        std::vector<Ref<InteractableHotelTrash>> furnitureTrashes;
    };

    explicit HotelTrashManager(Setup setup);

    /// Lays the stored number of pieces out again.
    void Init();
    void Release();
    void SetSpawningEnabled(bool isEnabled);

    /// A piece laid out with `isInit` has been counted already. False when none was added.
    bool TrySpawnTrash(bool isInit);
    void AddTrashPosition(const Ref<HotelTrashPos>& newPosition, bool isWall);
    void AddFurnitureTrash(const Ref<InteractableHotelTrash>& furnitureTrash);

private:
    using Spots = std::vector<Ref<HotelTrashPos>>;

    Routine SpawnLoop();
    void SpawnTrashAtPosition(const Spots& freeSpots, const Prefabs& prefabs);

    Prefabs _wallTrashPrefabs;
    Prefabs _groundTrashPrefabs;
    Spots _wallTrashPositions;
    Spots _groundTrashPositions;
    std::vector<Ref<InteractableHotelTrash>> _furnitureTrashes;
    RoutineHandle _spawnRoutine;
    bool _isSpawningEnabled = true;
};

}
