/*
 * Plays a visit to the vending machine, driven by events in the animation clip.
 * SetVendingMachineAnimation stores the item and starts the clip; the clip's events then play the
 * sound, show the item and put it away.
 */
#include "hotel/guests/VendingmachineGuest.h"

#include "foundation/audio/AudioManager.h"
#include "hotel/amenities/VendingMachineCan.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"

namespace Orvanstead {

VendingmachineGuest::VendingmachineGuest(Setup setup)
    : GuestBase(std::move(setup.guest)), _vmCan(std::move(setup.vmCan)), _vendingSound(std::move(setup.vendingSound)) {}

void VendingmachineGuest::OnCreate() {
    if (!_animator) return;
    _animator->On("AnimEvent_PlayVendingMachineSound")
        .Add(this, &VendingmachineGuest::AnimEvent_PlayVendingMachineSound);
    _animator->On("AnimEvent_ShowPickupItem").Add(this, &VendingmachineGuest::AnimEvent_ShowPickupItem);
    _animator->On("AnimEvent_ShowPickdownItem").Add(this, &VendingmachineGuest::AnimEvent_ShowPickdownItem);
}

void VendingmachineGuest::Init(int vendingMachineID) {
    // This overload does not call GuestBase::Init, which stays callable beside it through the
    // using declaration in the class.
    CreateStateMachine();
    _vendingMachineID = vendingMachineID;
    // Calls the event's handler directly, so the visit starts with empty hands.
    AnimEvent_ShowPickdownItem();
}

void VendingmachineGuest::SetVendingMachineAnimation(EPickupItemType type) {
    // Stored before the trigger, because the pickup event reads it later in the clip.
    _pickupItemType = type;
    if (_animator) _animator->SetTrigger("IsVendingMachine");
}

void VendingmachineGuest::AnimEvent_PlayVendingMachineSound() {
    if (_vendingSound && !AudioManager::IsMuteSFX()) _vendingSound->Play();
}

void VendingmachineGuest::AnimEvent_ShowPickupItem() {
    // With None the clip still plays, but no item appears.
    if (_vmCan && _pickupItemType != EPickupItemType::None) _vmCan->PickupItem(true, _pickupItemType);
}

void VendingmachineGuest::AnimEvent_ShowPickdownItem() {
    if (_vmCan) _vmCan->PickupItem(false, EPickupItemType::Can1);
}

}
