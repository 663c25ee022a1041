#pragma once

#include "hotel/guests/GuestBase.h"
#include "player/carrying/EPickupItemType.h"

namespace Platform {
class AudioSource;
}

namespace Orvanstead {

class VendingMachineCan;

/// A passer-by who comes in to buy a can.
class VendingmachineGuest : public GuestBase {
public:
    struct Setup {
        /// The animator also has the trigger "IsVendingMachine". Its clip lasts at most 11 s and raises the events
        /// "AnimEvent_PlayVendingMachineSound", "AnimEvent_ShowPickupItem" and "AnimEvent_ShowPickdownItem".
        GuestBase::Setup guest;
        Ref<VendingMachineCan> vmCan;
        /// Carries the sound of the machine.
        Ref<AudioSource> vendingSound;
    };

    explicit VendingmachineGuest(Setup setup);

    using GuestBase::Init;
    void Init(int vendingMachineID);

    int VendingMachineID() const { return _vendingMachineID; }
    void SetVendingMachineAnimation(EPickupItemType type);

    void AnimEvent_PlayVendingMachineSound();
    void AnimEvent_ShowPickupItem();
    void AnimEvent_ShowPickdownItem();

protected:
    void OnCreate() override;

private:
    Ref<VendingMachineCan> _vmCan;
    Ref<AudioSource> _vendingSound;
    EPickupItemType _pickupItemType = EPickupItemType::Can1;
    int _vendingMachineID = 0;
};

}
