#pragma once

#include "player/carrying/EPickupItemType.h"
#include "player/interaction/InteractableBase.h"

namespace Orvanstead {

/// A tap target that knows nothing of what it triggers.
class InteractableTouchable : public InteractableBase {
public:
    struct Setup {
        InteractableBase::Setup base = {};
        /// With `None` it refuses a player who carries a stack; otherwise its handler checks the stack.
        EPickupItemType requiredItemType = EPickupItemType::None;
    };

    explicit InteractableTouchable(Setup setup)
        : InteractableBase(std::move(setup.base)), _requiredItemType(setup.requiredItemType) {}

    void Release() override;
    void Interact() override;

    /// Raised with the object's position.
    Event<Vec3> OnTouch;

private:
    EPickupItemType _requiredItemType;
};

}
