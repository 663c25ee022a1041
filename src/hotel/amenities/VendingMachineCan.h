#pragma once

#include <array>

#include "foundation/behaviours/BehaviourBase.h"
#include "player/carrying/EPickupItemType.h"

namespace Orvanstead {

/// The can in a guest's hand.
class VendingMachineCan : public BehaviourBase {
public:
    struct Setup {
        /// The models of `Can1`, `Can2` and `Can3`.
        std::array<Ref<Object>, 3> cans;
    };

    explicit VendingMachineCan(Setup setup) : _cans(std::move(setup.cans)) {}

    void PickupItem(bool isActive, EPickupItemType type);

private:
    std::array<Ref<Object>, 3> _cans;
};

}
