/*
 * Sets up one shop card and handles its purchase button. Init picks the kind of unit, and the Show
 * methods fill in title, labels and picture before ending in either Offer, which wires the button
 * to a purchase, or Refuse, which wires it to a toast. A tap on an offer runs the purchase action
 * and then CloseSoon, which blocks the card and hides the popup after a delay. Cards are set up
 * again and again for different units, so each path has to replace what the last one left.
 */
#include "interface/popups/shop/Unit_UpgradeRoom.h"

#include "foundation/audio/AudioUtil.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Image.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

constexpr float CLOSE_DELAY = 1.2F;
constexpr const char* AT_MAX_LEVEL = "Already at max level!";

}

void Unit_UpgradeRoom::Init(EUpgradeUnitType type, const Ref<Room>& room,
                            const std::shared_ptr<AmenityInfo>& amenityInfo, const PurchaseActions& purchases,
                            Action<> hidePopup) {
    _hidePopup = std::move(hidePopup);
    // Undoes CloseSoon, which leaves the card deaf to taps after a purchase.
    if (CG_Self) CG_Self->SetInteractable(true);
    // The early returns for a null room or amenity would otherwise leave the button acting for the
    // unit shown before.
    ClearOnClick({BTN_Purchase});
    GetObject().SetLocalScale(Vec3(1));

    if (type == EUpgradeUnitType::Room) {
        if (!room) return;
        if (room->State() == ERoomState::Locked) return ShowLockedRoom(room->ID(), purchases.OnExpandRoom);
        return ShowOpenRoom(room->ID(), room->Level(), purchases.OnUpgradeRoom);
    }
    if (!amenityInfo) return;
    const int id = amenityInfo->ID;
    if (type == EUpgradeUnitType::Restroom) {
        SetText(TMP_Title, "Restroom");
        ShowPicture(_setup.GO_RestroomExpandable);
        // The price grows with the id, so unit 3 costs three times the root price. Amenities count
        // as bought in order: a highest id of 2 marks units 1 and 2 as bought and leaves 3 on
        // offer.
        ShowAmenity(id, id * RoomManager::RESTROOM_EXPAND_ROOT_PRICE, Facade_GameProgress::MaxRestroomID() >= id,
                    purchases.OnExpandRestroom);
    } else {
        SetText(TMP_Title, Format("Vending Machine. {0:D2}", id));
        ShowPicture(_setup.GO_VendingMachineCanExpandable);
        ShowAmenity(id, id * RoomManager::VENDING_MACHINE_EXPAND_ROOT_PRICE,
                    Facade_GameProgress::MaxVendingMachineID() >= id, purchases.OnExpandVendingmachine);
    }
}

void Unit_UpgradeRoom::ShowLockedRoom(int roomID, const Action<int, Money, Vec3>& onExpand) {
    const int unlockLevel = GlobalGameSettings::GetRoomUnlockConditionLevel(roomID);
    SetText(TMP_Title, "Expand Room");
    SetText(TMP_RoomIDForExpand, ToText(roomID));
    ShowPicture(_setup.GO_RoomExpandable);
    // Reaching the unlock level exactly is enough: at level 5 a room that needs 5 is offered,
    // while at level 4 the card shows "LEVEL 05" and refuses.
    if (Facade_GameProgress::UserLevel() >= unlockLevel)
        return OfferExpansion(roomID, GlobalGameSettings::GetRoomExpandPrice(roomID), onExpand);
    SetText(TMP_UnlockConditionLevel, Format("LEVEL {0:00}", unlockLevel));
    Refuse(GO_Locked, "Insufficient level to unlock");
}

void Unit_UpgradeRoom::ShowOpenRoom(int roomID, int level, const Action<int, Money, int, Vec3>& onUpgrade) {
    const bool isAtMax = level >= GlobalGameSettings::MAX_ROOM_LEVEL;
    // The card advertises the level to be bought, so a level 2 room below the maximum shows level
    // 3 and its sprite. At the maximum there is no next level, and it shows its own.
    const int shownLevel = isAtMax ? level : level + 1;
    SetText(TMP_Title, "Upgrade Room");
    SetText(TMP_RoomIDForExpand2, ToText(roomID));
    SetText(TMP_RoomLevelForUpgrade, Format("Level {0}", shownLevel));
    ShowPicture({});
    // Must follow ShowPicture, which hides this image as well as the three groups.
    SetShown(_setup.IMG_RoomLevelForUpgrade, true);
    if (_setup.IMG_RoomLevelForUpgrade)
        _setup.IMG_RoomLevelForUpgrade->SetSprite(GlobalGameSettings::GetRoomUpgradeable(shownLevel));
    if (isAtMax) return Refuse(GO_Max, AT_MAX_LEVEL);

    // Priced by the present level, not the one to reach: going from 2 to 3 costs twice the root
    // price.
    const Money price = level * RoomManager::ROOM_UPGRADE_ROOT_PRICE;
    SetText(TMP_UpgradePrice, Format("${0:F2}", price));
    // The capture copies the action although the parameter is a reference, so the handler does not
    // depend on the caller's object staying alive.
    Offer(GO_UpgradeLevel, price, [=](Vec3 btnPos) { onUpgrade(roomID, price, shownLevel, btnPos); });
}

void Unit_UpgradeRoom::ShowAmenity(int id, Money price, bool isBought, const Action<int, Money, Vec3>& onExpand) {
    SetText(TMP_RoomIDForExpand, ToText(id));
    SetText(TMP_RoomIDForExpand2, ToText(id));
    if (isBought) return Refuse(GO_Max, AT_MAX_LEVEL);
    OfferExpansion(id, price, onExpand);
}

void Unit_UpgradeRoom::OfferExpansion(int id, Money price, const Action<int, Money, Vec3>& onExpand) {
    SetText(TMP_ExpandablePrice, Format("UNLOCK\n${0:F2}", price));
    Offer(GO_Expandable, price, [=](Vec3 btnPos) { onExpand(id, price, btnPos); });
}

void Unit_UpgradeRoom::Offer(const Ref<Object>& face, Money price, const Action<Vec3>& buy) {
    ShowFace(face);
    // The cover is only a hint, worked out once here. The button still runs the purchase action
    // when money is short, and that action decides. Having exactly the price leaves the cover off.
    SetShown(GO_BTNNotAvailable, Facade_Inventory::Money() < price);
    const auto onClick = [this, buy] {
        buy(BTN_Purchase->GetObject().Position());
        CloseSoon();
    };
    SetOnClick(BTN_Purchase, {this, onClick});
}

// The handler keeps only the pointer, so the toast text must outlive it, as string literals do.
void Unit_UpgradeRoom::Refuse(const Ref<Object>& face, const char* toast) {
    ShowFace(face);
    SetShown(GO_BTNNotAvailable, false);
    SetOnClick(BTN_Purchase, [toast] {
        SimpleToastMessage::Show(toast);
        AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
    });
}

// Passing an empty reference selects none of the groups, which is how an open room clears them
// before showing its level image.
void Unit_UpgradeRoom::ShowPicture(const Ref<Object>& picture) {
    for (const auto& group :
         {_setup.GO_RoomExpandable, _setup.GO_RestroomExpandable, _setup.GO_VendingMachineCanExpandable}) {
        SetShown(group, group == picture);
    }
    SetShown(_setup.IMG_RoomLevelForUpgrade, false);
}

void Unit_UpgradeRoom::ShowFace(const Ref<Object>& face) {
    for (const auto& group : {GO_Locked, GO_Expandable, GO_UpgradeLevel, GO_Max}) SetShown(group, group == face);
}

void Unit_UpgradeRoom::CloseSoon() {
    if (CG_Self) CG_Self->SetInteractable(false);
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
    // The popup keeps the time, since a change of tab may switch this card off.
    const auto popup = _hidePopup.Target().As<Behaviour>();
    // Falls back to the card itself when the hide action's target is gone or is no Behaviour. If
    // the chosen host is not live, no hiding is scheduled.
    Behaviour& host = popup ? *popup : *this;
    if (host.IsLive()) host.InvokeAfter(CLOSE_DELAY, {this, &Unit_UpgradeRoom::TemptHidePopup});
}

}
