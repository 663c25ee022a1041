/*
 * Opens the price and expansion popups for a sign and keeps the sign switched off while its popup
 * shows. Callers describe the content; this code adds the energy check and payment of a price, and
 * the `OnHide` action that switches the sign on again. A price request is dropped while that popup
 * shows, whereas an expansion request is handed to its popup along with the function that fills it
 * in.
 */
#include "hotel/rooms/SignPopups.h"

#include "foundation/audio/AudioUtil.h"
#include "interface/currency/EnergyHUD.h"
#include "interface/popups/expand/PopupExpandRoom.h"
#include "interface/popups/price/PopupUpgradeRoomPrice.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/facades/Facade_Inventory.h"
#include "state/popups/PopupManager.h"
#include "state/scene/TriggerInteractionForwarder.h"

namespace Orvanstead::SignPopups {

namespace {

/// Gives the action that switches it on again.
Action<> SwitchOff(const Ref<InteractableTouchable>& sign) {
    if (!sign) return {};
    sign->SetDeactive(true);
    return {sign, [sign] { sign->SetDeactive(false); }};
}

}

void ShowPrice(const Ref<InteractableTouchable>& sign, const Action<PopupData_UpgradeRoomPrice&>& describe,
               const Action<Money>& storePrice, const std::function<bool()>& allowsChange) {
    const auto popup = PopupManager::GetPopup<PopupUpgradeRoomPrice>();
    // Taking over a popup that shows would leave the sign that opened it switched off for good.
    if (!popup || popup->IsShowing()) return;

    PopupData_UpgradeRoomPrice& data = popup->Data();
    describe(data);
    data.CheckValidation = [](int neededEnergy) { return Facade_Inventory::Energy() >= neededEnergy; };
    data.OnSetPrice = [storePrice, allowsChange](Money price, int energy, Vec3 buttonPos) {
        // Asked before any energy is spent, so a refusal costs nothing.
        if (!storePrice || (allowsChange && !allowsChange())) return false;
        AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Buy);
        EnergyHUD::SetAbsorbPoint(buttonPos);
        // Uses the balance at the moment of the press, not at opening: 50 held and a cost of 20
        // leave 30.
        Facade_Inventory::SetEnergy(Facade_Inventory::Energy() - energy);
        storePrice(price);
        AudioUtil::PlaySFX(AudioUtil::ESFXType::Upgrade_Room_Price);
        return true;
    };
    // Assigned, not added: the data belongs to the popup and may still hold the action of an
    // earlier sign.
    data.OnHide = SwitchOff(sign);
    popup->Show();
}

void ShowExpand(const Ref<InteractableTouchable>& sign, const Action<PopupData_ExpandRoom&>& describe) {
    const auto popup = PopupManager::GetPopup<PopupExpandRoom>();
    if (!popup) return;

    const auto fill = [sign, describe](PopupData_ExpandRoom& data) {
        describe(data);
        // The sign goes off only when the fill runs, so a request that has to wait leaves it
        // usable. Adding keeps any `OnHide` action that `describe` has set.
        if (sign) data.OnHide.Add(SwitchOff(sign));
    };
    popup->Open({describe.Target(), fill});
}

void HideExpand() {
    if (const auto popup = PopupManager::GetPopup<PopupExpandRoom>()) popup->Close();
}

void BindExpandTrigger(const Ref<TriggerInteractionForwarder>& trigger, const Action<Vec3>& show,
                       const Action<>& hide) {
    if (!trigger) return;
    trigger->Init(
        [trigger, show](const TriggerContact& other) {
            // Passes the position of the trigger, not of the player.
            if (other.CompareTag("Player")) show(trigger->GetObject().Position());
        },
        [hide](const TriggerContact& other) {
            if (other.CompareTag("Player")) hide();
        });
}

}
