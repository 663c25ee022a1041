/*
 * Runs the storage room, where the player fetches toilet paper and boxes of cans. A tap on a shelf
 * goes to HandOut, which takes a stack from the type's pool into the player's hands; ReturnItem
 * later sends it back to that pool. OnVendingMachineTouched checks the carried box, returns it and
 * stores the refilled count. The player's hands are looked up anew for these steps, as there may
 * be no player.
 */
#include "hotel/amenities/StorageRoomManager.h"

#include "foundation/audio/AudioUtil.h"
#include "hotel/AskTutorial.h"
#include "hotel/amenities/CanCells.h"
#include "hotel/amenities/InteractableVendingmachine.h"
#include "hotel/rooms/AutoDoor.h"
#include "interface/Widgets.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "player/PlayerUnit.h"
#include "player/carrying/InteractablePickupItem.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/scene/SimpleObjectPool.h"

namespace Orvanstead {

namespace {

constexpr int TOILET_PAPER_POOL_SIZE = 5;
constexpr int CAN_BOX_POOL_SIZE = 3;

Ref<HeldItemStackSystem> Hands() {
    const auto player = PlayerUnit::Current();
    return player ? player->HeldItemStack() : nullptr;
}

/// Empty when the box may go in.
std::string_view RefillRefusal(int cell, const std::vector<int>& counts) {
    // The order matters: the tests on cell and size come before counts[cell] is read. With counts
    // of 0, 3, 6 a box for cell 0 is accepted, and one for cell 1 is refused.
    if (cell < 0) return "You can only put in cans.";
    if (counts.empty()) return "Invalid vending machine.";
    if (cell >= std::ssize(counts)) return "Invalid can type.";
    if (counts[cell] > 0) return "You need another type of can.";
    return {};
}

}

StorageRoomManager::StorageRoomManager(Setup setup) : _setup(std::move(setup)) {}

StorageRoomManager::~StorageRoomManager() = default;

void StorageRoomManager::Init(const Ref<PlayerUnit>& playerUnit) {
    Facade_GameProgress::OnChangeRestroomMaxID.Add(this, &StorageRoomManager::OnChangeRestroomMaxID);
    Facade_GameProgress::OnChangeVendingMachineMaxID.Add(this, &StorageRoomManager::OnChangeVendingMachineMaxID);
    if (playerUnit) _spawnPosition = playerUnit->HoldRoot();

    OpenShelf(EPickupItemType::ToiletPaper, _setup.toiletPaper, TOILET_PAPER_POOL_SIZE,
              {this, &StorageRoomManager::OnToiletPaperStorageTouched});
    // The position in cans is the cell number, so cans[0] must be the shelf of Can1.
    for (int cell = 0; cell < std::ssize(_setup.cans); ++cell) {
        const EPickupItemType type = CanOfCell(cell);
        OpenShelf(type, _setup.cans[cell], CAN_BOX_POOL_SIZE,
                  {this, [this, type](Vec3 position) { OnCanBoxTouched(type, position); }});
    }
    CheckDoorLock();

    if (const auto machine = _setup.vendingMachineInteractable) {
        // The handler has to be added after each Init, because the machine's Release clears
        // OnTouch.
        machine->Init();
        machine->OnTouch.Add(this, &StorageRoomManager::OnVendingMachineTouched);
    }
}

void StorageRoomManager::OpenShelf(EPickupItemType type, const Shelf& shelf, int stackCount,
                                   const Action<Vec3>& onTouch) {
    // The type's number is the index in _pools. A shelf without a prefab gets no pool here, and
    // HandOut gives nothing for a type that has none.
    if (shelf.prefab)
        _pools[static_cast<std::size_t>(type)] = std::make_unique<Pool>(shelf.prefab, GetObject(), stackCount);
    if (!shelf.interactable) return;
    shelf.interactable->Init();
    shelf.interactable->OnTouch.Add(onTouch);
}

void StorageRoomManager::Release() {
    Facade_GameProgress::OnChangeRestroomMaxID.RemoveAll(this);
    Facade_GameProgress::OnChangeVendingMachineMaxID.RemoveAll(this);
    if (_setup.toiletPaper.interactable) _setup.toiletPaper.interactable->Release();
    for (const Shelf& shelf : _setup.cans) {
        if (shelf.interactable) shelf.interactable->Release();
    }
    if (_setup.vendingMachineInteractable) _setup.vendingMachineInteractable->Release();
    _vendingMachines.clear();
}

void StorageRoomManager::CheckDoorLock() {
    const bool hasRestroom = Facade_GameProgress::MaxRestroomID() > 0;
    const bool hasMachine = Facade_GameProgress::MaxVendingMachineID() > 0;
    // Either amenity opens the room: with a restroom but no machine the door works, the paper is
    // shown and the cans stay hidden.
    SetShown(_setup.locked, !hasRestroom && !hasMachine);
    if (_setup.autoDoor) _setup.autoDoor->SetActive(hasRestroom || hasMachine);
    SetShown(_setup.toiletPaperStorage, hasRestroom);
    SetShown(_setup.canStorage, hasMachine);
}

Ref<InteractableVendingmachine> StorageRoomManager::FindVendingMachine(int vendingMachineID) const {
    for (const auto& machine : _vendingMachines) {
        if (machine && machine->VendingMachineID() == vendingMachineID) return machine;
    }
    return {};
}

// Gives None when there is no player, so callers need no test for one.
EPickupItemType StorageRoomManager::CarriedItemType() {
    const auto hands = Hands();
    return hands ? hands->CurrentItemType() : EPickupItemType::None;
}

StorageRoomManager::Pool* StorageRoomManager::PoolOf(EPickupItemType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A negative type becomes a huge unsigned index and, like any other number past the end, gives
    // nullptr.
    return index < _pools.size() ? _pools[index].get() : nullptr;
}

void StorageRoomManager::OnToiletPaperStorageTouched(Vec3 touchPosition) {
    if (HandOut(EPickupItemType::ToiletPaper, touchPosition)) AskTutorial(EFirstTutorialType::ChargeRestroom_Fill);
}

void StorageRoomManager::OnCanBoxTouched(EPickupItemType type, Vec3 touchPosition) {
    if (HandOut(type, touchPosition)) AskTutorial(EFirstTutorialType::ChargeVendingMachine_Fill);
}

// True only when the hands took the stack, and the callers move the tutorial on by that result.
// Held items are checked before Get, so a refused tap takes nothing from the pool.
bool StorageRoomManager::HandOut(EPickupItemType type, Vec3 touchPosition) {
    const auto hands = Hands();
    if (!hands || !PoolOf(type)) return false;
    if (hands->HasItem()) {
        SimpleToastMessage::Show("You're already carrying the maximum amount.");
        return false;
    }
    const auto stack = PoolOf(type)->Get(_spawnPosition->Position(), NO_ROTATION);
    stack->SetDeactive(false);
    return hands->TryPickup(stack, touchPosition);
}

// The type only chooses the pool and is not compared with the held item, so pass the type being
// carried. With no player, pool or held stack, nothing happens.
void StorageRoomManager::ReturnItem(EPickupItemType type, Vec3 endPosition) {
    const auto hands = Hands();
    if (!hands || !PoolOf(type)) return;
    const auto stack = hands->HeldItem().As<InteractablePickupItem>();
    if (!stack) return;
    // The callback keeps its own reference to the stack, since the hands may hold something else
    // by the time it runs.
    hands->ReturnOrDestroyItem(endPosition, {hands, &HeldItemStackSystem::DropBeforeReturn},
                               {this, [this, type, stack] { PoolOf(type)->ReturnToPool(stack); }});
}

void StorageRoomManager::OnVendingMachineTouched(Vec3 touchPosition, int vendingMachineID, Action<> onComplete) {
    if (!Hands()) return;
    const EPickupItemType type = CarriedItemType();
    const int cell = CellOfCan(type);
    std::vector<int> counts = Facade_GameProgress::GetVendingMachineCellAvailableCnts(vendingMachineID);
    // A refusal leaves the box and the counts as they are, and onComplete is not called.
    if (const std::string_view refusal = RefillRefusal(cell, counts); !refusal.empty()) {
        SimpleToastMessage::Show(refusal);
        return;
    }

    AudioUtil::PlaySFX(AudioUtil::ESFXType::Cleaning_Success);
    Main::Instance()->ShowMiniNoticePopup(EMiniNotice::VendingMachineCellCharged);
    ReturnItem(type, touchPosition);
    // Only this cell is raised to the maximum; the whole list is written back, so the others keep
    // the values read above.
    counts[cell] = AmenityInfo::VENDING_MACHINE_ITEM_MAX_CNT;
    Facade_GameProgress::SetVendingMachineCellAvailableCnts(vendingMachineID, counts);
    AskTutorial(EFirstTutorialType::ExpandRoomUntilRestroomConstraintRoomNumber);
    onComplete();
}

}
