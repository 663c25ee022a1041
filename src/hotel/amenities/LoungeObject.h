/*
 * Holds the lounge's vending machine and ties its start and stop to those of the lounge, which is
 * given the touch handler from outside.
 */
#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "hotel/amenities/VendingMachineTouch.h"

namespace Orvanstead {

class InteractableVendingmachine;

/// The lounge across the corridor from the restroom.
class LoungeObject : public BehaviourBase {
public:
    struct Setup {
        /// Machine 2.
        Ref<InteractableVendingmachine> vendingMachine;
    };

    explicit LoungeObject(Setup setup) : _vendingMachine(std::move(setup.vendingMachine)) {}

    void Init(const VendingMachineTouch& onVendingMachineTouch);
    void Release();

private:
    // May be empty; Init and Release then do nothing.
    Ref<InteractableVendingmachine> _vendingMachine;
};

}
