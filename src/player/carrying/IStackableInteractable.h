#pragma once

#include <vector>

#include "foundation/Namespaces.h"
#include "platform/core/Action.h"
#include "platform/core/Math.h"
#include "player/interaction/IInteractable.h"

namespace Orvanstead {

class PickupUnit;

/// A stack that the player can carry. Its implementer is a component of the object that is carried.
class IStackableInteractable : public virtual IInteractable {
public:
    virtual int GetUnitCount() const = 0;
    virtual Vec3 GetStackOffset() const = 0;
    virtual bool CanBeThrownAway() const = 0;
    virtual void OnPickedUp(Vec3 startPosition) = 0;
    /// The argument is the direction in which the hand points.
    virtual void OnPutDown(Vec3 holdRootForwardPosition) = 0;
    /// Without a `returnAction` the stack is destroyed.
    virtual void OnReturnPoolOrDestroy(Vec3 endPosition, Action<> dropBeforeAction, Action<> returnAction) = 0;
    virtual const std::vector<Ref<PickupUnit>>& GetUnits() const = 0;
};

}
