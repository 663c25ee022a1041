/*
 * Spawns lobby trash at intervals and keeps the stored count in step with the pieces laid out.
 * Init restores the stored number of pieces, after which a coroutine adds new ones through the
 * same TrySpawnTrash. Cleaning a piece fires its OnTouch handlers, which lower the count, grant
 * experience and, for a piece on a spot, free that spot again.
 */
#include "hotel/lobby/HotelTrashManager.h"

#include "foundation/waits/CoroutineUtil.h"
#include "hotel/lobby/HotelTrashPos.h"
#include "hotel/lobby/InteractableHotelTrash.h"
#include "platform/core/Random.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

enum class Kind { Furniture, Wall, Ground };

// The list is taken by value, so filtering it leaves the manager's own positions untouched.
std::vector<Ref<HotelTrashPos>> Free(std::vector<Ref<HotelTrashPos>> spots) {
    std::erase_if(spots, [](const auto& spot) { return spot->IsOccupied(); });
    return spots;
}

void Soil(InteractableHotelTrash& trash) {
    trash.Init();
    trash.SetDirty();
    // Furniture is soiled again and again; without the clear, old handlers would pile up and one
    // cleaning would lower the count several times.
    trash.OnTouch.Clear();
    trash.OnTouch.Add([] {
        Facade_GameProgress::SetHotelTrashCnt(Facade_GameProgress::HotelTrashCnt() - 1);
        Facade_GameProgress::AddHotelCleanlinessExp(GlobalGameSettings::HOTEL_TRASH_CLEAN_EXP);
    });
}

}

HotelTrashManager::HotelTrashManager(Setup setup)
    : _wallTrashPrefabs(std::move(setup.wallTrashPrefabs)),
      _groundTrashPrefabs(std::move(setup.groundTrashPrefabs)),
      _wallTrashPositions(setup.wallTrashPositions.begin(), setup.wallTrashPositions.end()),
      _groundTrashPositions(setup.groundTrashPositions.begin(), setup.groundTrashPositions.end()),
      _furnitureTrashes(std::move(setup.furnitureTrashes)) {}

void HotelTrashManager::Init() {
    StopCoroutine(_spawnRoutine);
    SetSpawningEnabled(_isSpawningEnabled);
    // This has to come before the layout below, or the reset would clean furniture that had just
    // been counted as dirty.
    for (const auto& furniture : _furnitureTrashes) furniture->Reset();

    // Laying out stops at the first failure, when no kind has room left. With 7 stored and room
    // for 5, laidOut ends at 5 and the stored count is lowered to 5.
    const int stored = Facade_GameProgress::HotelTrashCnt();
    int laidOut = 0;
    while (laidOut < stored && TrySpawnTrash(true)) ++laidOut;
    // A piece that is counted and lies nowhere could never be cleaned.
    if (laidOut < stored) Facade_GameProgress::SetHotelTrashCnt(laidOut);
}

void HotelTrashManager::Release() { StopCoroutine(_spawnRoutine); }

// Enabling while the loop runs keeps that loop and its current wait; a second one would double the
// spawn rate.
void HotelTrashManager::SetSpawningEnabled(bool isEnabled) {
    _isSpawningEnabled = isEnabled;
    if (!isEnabled) {
        StopCoroutine(_spawnRoutine);
    } else if (!_spawnRoutine) {
        _spawnRoutine = StartCoroutine(SpawnLoop());
    }
}

Routine HotelTrashManager::SpawnLoop() {
    while (true) {
        co_await CoroutineUtil::WaitForSeconds(GlobalGameSettings::HOTEL_TRASH_SPAWN_INTERVAL_SEC);
        // The level is read after each wait, so spawning begins without a restart once the player
        // reaches the minimum.
        if (Facade_GameProgress::UserLevel() >= GlobalGameSettings::HOTEL_TRASH_SPAWN_MIN_USERLEVEL)
            TrySpawnTrash(false);
    }
}

bool HotelTrashManager::TrySpawnTrash(bool isInit) {
    // The cap holds only for new pieces; restored ones are already part of the stored count.
    if (!isInit && Facade_GameProgress::HotelTrashCnt() >= GlobalGameSettings::HOTEL_TRASH_MAX_CNT) return false;

    auto cleanFurniture = _furnitureTrashes;
    std::erase_if(cleanFurniture, [](const auto& furniture) { return !furniture->Deactive(); });
    const Spots wallSpots = Free(_wallTrashPositions);
    const Spots groundSpots = Free(_groundTrashPositions);

    // The kind is drawn before the place, so one free wall spot puts walls in the draw just as ten
    // would. A kind is listed only if it has something to pick from, which keeps the later picks
    // from getting an empty list.
    std::vector<Kind> kinds;
    if (!cleanFurniture.empty()) kinds.push_back(Kind::Furniture);
    if (!wallSpots.empty() && !_wallTrashPrefabs.empty()) kinds.push_back(Kind::Wall);
    if (!groundSpots.empty() && !_groundTrashPrefabs.empty()) kinds.push_back(Kind::Ground);
    if (kinds.empty()) return false;

    switch (Random::Game().Pick(kinds)) {
    case Kind::Furniture: Soil(*Random::Game().Pick(cleanFurniture)); break;
    case Kind::Wall: SpawnTrashAtPosition(wallSpots, _wallTrashPrefabs); break;
    case Kind::Ground: SpawnTrashAtPosition(groundSpots, _groundTrashPrefabs); break;
    }
    if (!isInit) Facade_GameProgress::SetHotelTrashCnt(Facade_GameProgress::HotelTrashCnt() + 1);
    return true;
}

void HotelTrashManager::SpawnTrashAtPosition(const Spots& freeSpots, const Prefabs& prefabs) {
    const auto spot = Random::Game().Pick(freeSpots);
    const Object& place = spot->GetObject();
    const auto trash = Random::Game().Pick(prefabs).Instantiate(place.Position(), place.Rotation(), GetObject());
    // Soil clears OnTouch, so it must run before the handler that frees the spot is added.
    Soil(*trash);
    spot->SetOccupied(true);
    trash->OnTouch.Add(spot, [spot, trash] {
        spot->SetOccupied(false);
        // A CleanMovable piece stays in the scene after cleaning; other types are destroyed.
        if (trash->Type() != ETrashType::CleanMovable) trash->GetObject().Destroy();
    });
}

void HotelTrashManager::AddTrashPosition(const Ref<HotelTrashPos>& newPosition, bool isWall) {
    // The flag and the actual type must agree; a position for which they differ is left out
    // without notice.
    if (isWall && newPosition.As<HotelWallTrashPos>()) _wallTrashPositions.push_back(newPosition);
    if (!isWall && newPosition.As<HotelGroundTrashPos>()) _groundTrashPositions.push_back(newPosition);
}

void HotelTrashManager::AddFurnitureTrash(const Ref<InteractableHotelTrash>& furnitureTrash) {
    _furnitureTrashes.push_back(furnitureTrash);
}

}
