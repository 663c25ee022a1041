#pragma once

#include <array>
#include <memory>
#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/scene/Template.h"
#include "player/carrying/EPickupItemType.h"

namespace Orvanstead {

class AutoDoor;
class InteractablePickupItem;
class InteractableTouchable;
class InteractableVendingmachine;
class PlayerUnit;

template <class T>
class SimpleObjectPool;

/// Hands out toilet paper and boxes of cans, takes them back, and refills the vending machines with them.
class StorageRoomManager : public BehaviourBase {
public:
    using Pool = SimpleObjectPool<InteractablePickupItem>;

    struct Shelf {
        Ref<InteractableTouchable> interactable;
        Template<InteractablePickupItem> prefab;
    };

    /// The stacks become children of the manager's object, which must stay active.
    struct Setup {
        /// It opens, and the lock goes, once the restroom or a machine has been bought.
        Ref<AutoDoor> autoDoor;
        Ref<Object> locked;
        /// Shown once the restroom has been bought; holds `toiletPaper`'s tap target.
        Ref<Object> toiletPaperStorage;
        Shelf toiletPaper;
        /// The machine in the lobby.
        Ref<InteractableVendingmachine> vendingMachineInteractable;
        /// Shown once a machine has been bought; holds the tap targets of `cans`.
        Ref<Object> canStorage;
        /// For `Can1`, `Can2` and `Can3`.
        std::array<Shelf, 3> cans;
    };

    explicit StorageRoomManager(Setup setup);
    ~StorageRoomManager() override;

    void Init(const Ref<PlayerUnit>& playerUnit);
    void Release();
    void CheckDoorLock();

    /// In the order in which they were started, which is not that of their ids.
    const std::vector<Ref<InteractableVendingmachine>>& VendingMachineInteractables() const { return _vendingMachines; }
    Ref<InteractableVendingmachine> FindVendingMachine(int vendingMachineID) const;
    void AddVendingMachine(const Ref<InteractableVendingmachine>& machine) { _vendingMachines.push_back(machine); }
    /// Refills the empty cell that the carried box belongs in.
    void OnVendingMachineTouched(Vec3 touchPosition, int vendingMachineID, Action<> onComplete);

    /// What the player carries; `None` without a player too.
    static EPickupItemType CarriedItemType();
    /// Lets the carried stack fly to `endPosition`, and puts it back among those of that type.
    void ReturnItem(EPickupItemType type, Vec3 endPosition);

    void OnToiletPaperStorageTouched(Vec3 touchPosition);
    void OnCanBoxTouched(EPickupItemType type, Vec3 touchPosition);
    void PickupToiletPaper() { OnToiletPaperStorageTouched(Vec3(0)); }
    void PickupCan1(Vec3 playerPosition) { OnCanBoxTouched(EPickupItemType::Can1, playerPosition); }
    void PickupCan2(Vec3 playerPosition) { OnCanBoxTouched(EPickupItemType::Can2, playerPosition); }
    void PickupCan3(Vec3 playerPosition) { OnCanBoxTouched(EPickupItemType::Can3, playerPosition); }

private:
    void OnChangeRestroomMaxID(int /*maxID*/) { CheckDoorLock(); }
    void OnChangeVendingMachineMaxID(int /*maxID*/) { CheckDoorLock(); }
    void OpenShelf(EPickupItemType type, const Shelf& shelf, int stackCount, const Action<Vec3>& onTouch);
    Pool* PoolOf(EPickupItemType type) const;
    bool HandOut(EPickupItemType type, Vec3 touchPosition);

    Setup _setup;
    /// By item type.
    std::array<std::unique_ptr<Pool>, 4> _pools;
    Ref<Object> _spawnPosition;
    std::vector<Ref<InteractableVendingmachine>> _vendingMachines;
};

}
