#pragma once

#include "player/carrying/IStackableInteractable.h"
#include "player/carrying/PickupItemData.h"
#include "player/interaction/InteractableBase.h"

namespace Platform {
class RigidBody;
}

namespace Orvanstead {

/// A box of supplies. Its units click in one by one when it is picked up, and out when it is handed over.
class InteractablePickupItem : public InteractableBase, public IStackableInteractable {
public:
    static constexpr float PICKUP_INTERVAL = 0.1F;
    static constexpr float PICKUP_DELAY_DECREASE_PER_UNIT = 0.04F;
    static constexpr float MIN_INTERVAL = 0.05F;

    struct Setup {
        InteractableBase::Setup base = {};
        /// Starts kinematic. Without one, a dropped stack stays in the air.
        Ref<RigidBody> rigidbody = {};
        PickupItemData data = {};
        /// The model of the whole stack, which takes over from the single units.
        Ref<Object> allObject = {};
    };

    explicit InteractablePickupItem(Setup setup)
        : InteractableBase(std::move(setup.base)),
          _rigidbody(setup.rigidbody),
          _data(std::move(setup.data)),
          _allObject(setup.allObject) {}

    void Init(const Boxed& /*info*/ = {}) override { _data.Init(); }
    void Release() override;
    void Interact() override;

    int GetUnitCount() const override { return _data.unitCount(); }
    Vec3 GetStackOffset() const override { return UP * _data.TotalStackHeight(); }
    bool CanBeThrownAway() const override { return _data.canBeThrownAway; }
    void OnPickedUp(Vec3 startPosition) override;
    void OnPutDown(Vec3 holdRootForwardPosition) override;
    void OnReturnPoolOrDestroy(Vec3 endPosition, Action<> dropBeforeAction, Action<> returnAction) override;
    const std::vector<Ref<PickupUnit>>& GetUnits() const override { return _data.units; }
    EPickupItemType GetItemType() const { return _data.itemType; }

private:
    void SetCarried(bool isCarried);
    Routine HandOver(Action<> dropBeforeAction, Action<> returnAction);
    Routine AnimateUnits(bool isShowing);

    Ref<RigidBody> _rigidbody;
    PickupItemData _data;
    Ref<Object> _allObject;
    RoutineHandle _itemCoroutine;
};

}
