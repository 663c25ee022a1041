#pragma once

#include "player/carrying/EPickupItemType.h"
#include "player/carrying/IStackableInteractable.h"

namespace Platform {
class Object;
}

namespace Orvanstead {

/// The player's one carrying slot.
class HeldItemStackSystem : public Tracked {
public:
    void Init(const Ref<Object>& holdRoot);
    /// Forgets the stack without putting it down.
    void Release();

    Ref<IStackableInteractable> HeldItem() const { return _heldItem; }
    EPickupItemType CurrentItemType() const { return _heldItem ? _currentItemType : EPickupItemType::None; }
    bool HasItem() const { return static_cast<bool>(_heldItem); }
    /// A stack is carried, and the action button has nothing else to do.
    bool CanDropAnyItem() const;

    /// With the slot full, puts the carried stack down instead and returns false.
    bool TryPickup(const Ref<IStackableInteractable>& item, Vec3 startPosition);
    void DropTopItem();
    /// Hands the stack over. The slot is free at once; `returnAction` follows when the last unit has vanished.
    void ReturnOrDestroyItem(Vec3 endPosition, Action<> dropBeforeAction = {}, Action<> returnAction = {});
    /// The sound of handing a stack over.
    void DropBeforeReturn();

private:
    void PullClearOfWalls() const;

    Ref<IStackableInteractable> _heldItem;
    Ref<Object> _holdRoot;
    EPickupItemType _currentItemType = EPickupItemType::None;
};

}
