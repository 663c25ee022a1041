/*
 * Starts and stops the lounge's optional vending machine; OnTouch is cleared before the handler is
 * added, so repeated Init calls leave one.
 */
#include "hotel/amenities/LoungeObject.h"

#include "hotel/amenities/InteractableVendingmachine.h"

namespace Orvanstead {

void LoungeObject::Init(const VendingMachineTouch& onVendingMachineTouch) {
    if (!_vendingMachine) return;
    _vendingMachine->Init();
    _vendingMachine->OnTouch.Clear();
    _vendingMachine->OnTouch.Add(onVendingMachineTouch);
}

void LoungeObject::Release() {
    if (_vendingMachine) _vendingMachine->Release();
}

}
