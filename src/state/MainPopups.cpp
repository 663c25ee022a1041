// The notices, the shop and its purchases.

#include "foundation/audio/AudioUtil.h"
#include "hotel/amenities/InteractableVendingmachine.h"
#include "hotel/amenities/RestroomObject.h"
#include "hotel/amenities/StorageRoomManager.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/currency/MoneyHUD.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "interface/popups/completenotice/PopupCompleteNotice.h"
#include "interface/popups/mininotice/PopupMiniNotice.h"
#include "interface/popups/shop/PopupHotelShop.h"
#include "platform/core/Random.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/popups/PopupManager.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

using ESFXType = AudioUtil::ESFXType;
using Settings = GlobalGameSettings;

// The data is filled in before `Show`, so the popup opens with it. If the popup is already up, its
// data is still replaced but `Show` is not called again.
template <class Popup>
void ShowNotice(auto type, Boxed info) {
    const Ref<Popup> popup = PopupManager::GetPopup<Popup>();
    if (!popup) return;
    popup->Data().Info = std::move(info);
    popup->Data().NoticeType = type;
    if (!popup->IsShowing()) popup->Show();
}

// Hands the condition back so that checks can be chained with `||`: the first refusal shows its
// toast and the later checks are not run, which leaves one toast per attempt.
bool RefuseIf(bool isRefused, std::string_view toast) {
    if (isRefused) SimpleToastMessage::Show(toast);
    return isRefused;
}

// Having exactly the price is enough: with a price of 500, 500 passes and 499 is refused.
bool RefuseIfTooDear(Money price) { return RefuseIf(Facade_Inventory::Money() < price, "Not enough money!"); }

bool IsOccupied(int roomID) { return Facade_GameProgress::GetRoomState(roomID) == ERoomState::Occupied; }

bool IsBeingPaidFor(const RoomManager& rooms, int roomID) {
    const Ref<Room> room = rooms.AssignSpecificRoom(roomID);
    // A room that cannot be found counts as not being paid for.
    return room && room->IsAsigning();
}

void ListAmenities(PopupData_HotelShop& data) {
    using Progress = Facade_GameProgress;
    // Both fields are assigned afresh because the popup's data may hold an earlier listing. While
    // the restroom's room is locked the shop gets one machine and an empty restroom entry; after
    // that it gets two machines and the restroom's own info.
    data.VendingmachineInfos = {Progress::GetVendingMachineInfo(Settings::LOBBY_VENDING_MACHINE_ID)};
    data.RestroomInfo = {};
    if (Progress::GetRoomState(Settings::RESTROOM_ROOM_ID) == ERoomState::Locked) return;
    data.VendingmachineInfos.push_back(Progress::GetVendingMachineInfo(Settings::LOUNGE_VENDING_MACHINE_ID));
    data.RestroomInfo = Progress::GetRestroomInfo(Settings::RESTROOM_ID);
}

}

void Main::ShowMiniNoticePopup(EMiniNotice type, Boxed info) { ShowNotice<PopupMiniNotice>(type, std::move(info)); }

void Main::ShowCompleteNoticePopup(ECompleteNotice type, Boxed info) {
    ShowNotice<PopupCompleteNotice>(type, std::move(info));
}

void Main::ShowShopPopup(Vec3 /*point*/) {
    const Ref<PopupHotelShop> popup = PopupManager::GetPopup<PopupHotelShop>();
    if (!popup || !_setup.roomManager) return;
    AudioUtil::PlaySFX(Random::Decor().Value() > 0.5F ? ESFXType::Cashier_Button_Click1
                                                      : ESFXType::Cashier_Button_Click2);

    // Holds its own copy of the reference, since `OnHide` calls it long after this method has
    // returned.
    const auto switchComputerOff = [computer = _setup.interactableComputer](bool isOff) {
        if (computer) computer->SetDeactive(isOff);
    };
    PopupData_HotelShop& data = popup->Data();
    data.Rooms = _setup.roomManager->Rooms();
    ListAmenities(data);
    data.OnHide = [switchComputerOff] { switchComputerOff(false); };
    data.OnExpandRoom = {this, &Main::ExpandRoom};
    data.OnUpgradeRoom = {this, &Main::UpgradeRoom};
    data.OnExpandRestroom = {this, &Main::ExpandRestroom};
    data.OnExpandVendingmachine = {this, &Main::ExpandVendingmachine};
    // A touch while the shop is open has refreshed its lists by now, and leaves the computer as it
    // is.
    if (popup->IsShowing()) return;
    popup->Show();
    // Asks again instead of assuming that `Show` worked. `OnHide` is what switches the computer
    // back on, so it is switched off only when the popup is really up.
    switchComputerOff(popup->IsShowing());
}

void Main::ExpandRoom(int roomID, Money price, Vec3 btnPos) {
    // Needs a room manager, which `ShowShopPopup` checks for before it gives these methods to the
    // shop.
    auto& rooms = *_setup.roomManager;
    if (RefuseIfTooDear(price) || RefuseIf(IsOccupied(roomID), "Cannot expand while guests are inside!") ||
        RefuseIf(IsBeingPaidFor(rooms, roomID), "Room expand unavailable during payment!")) {
        return;
    }
    // Nothing is paid here. The action is handed to the room's routine, and the money goes when
    // that calls it.
    const Action<> pay = PurchaseOnCompletion(price, ECompleteNotice::RoomExpand, roomID, btnPos);
    RestartCoroutine(_upgradeCoroutine, rooms.ExpandRoom(roomID, pay));
}

void Main::UpgradeRoom(int roomID, Money price, int targetLevel, Vec3 btnPos) {
    auto& rooms = *_setup.roomManager;
    if (RefuseIfTooDear(price) || RefuseIf(IsOccupied(roomID), "Cannot upgrade while guests are inside!") ||
        RefuseIf(IsBeingPaidFor(rooms, roomID), "Room upgrade unavailable during payment!")) {
        return;
    }
    // The id comes first and the level second: room 12 going to level 3 travels as {12, 3}. The
    // other purchases send a bare id.
    const Action<> pay =
        PurchaseOnCompletion(price, ECompleteNotice::RoomUpgrade, std::vector{roomID, targetLevel}, btnPos);
    RestartCoroutine(_upgradeCoroutine, rooms.UpgradeRoomLevel(roomID, targetLevel, pay));
}

void Main::ExpandRestroom(int restroomID, Money price, Vec3 btnPos) {
    const Ref<RestroomObject> restroom = _setup.roomManager->RestroomObject();
    // The restroom is checked first, and a refusal returns, so the null reference is never
    // followed below.
    if (RefuseIf(!restroom, "Restroom is not available!") || RefuseIfTooDear(price)) return;
    const Action<> pay = PurchaseOnCompletion(price, ECompleteNotice::RestroomExpand, restroomID, btnPos);
    RestartCoroutine(_upgradeCoroutine, restroom->ExpandRestroom(restroomID, pay));
}

void Main::ExpandVendingmachine(int vendingMachineID, Money price, Vec3 btnPos) {
    const auto& storage = _setup.storageRoomManager;
    // No storage room and an unknown id both give null, and so the same toast.
    const Ref<InteractableVendingmachine> machine = storage ? storage->FindVendingMachine(vendingMachineID) : nullptr;
    if (RefuseIf(!machine, "Vending machine is not available!") || RefuseIfTooDear(price)) return;
    const Action<> pay =
        PurchaseOnCompletion(price, ECompleteNotice::VendingMachineCanExpand, vendingMachineID, btnPos);
    RestartCoroutine(_upgradeCoroutine, machine->ExpandVendingMachine(vendingMachineID, pay));
}

Action<> Main::PurchaseOnCompletion(Money price, ECompleteNotice type, Boxed info, Vec3 btnPos) {
    // Price, type, info and position are captured by value, because the action runs after the
    // purchase method that made it has returned.
    return {this, [=, this] { PurchaseFacility(price, type, info, btnPos); }};
}

void Main::PurchaseFacility(Money price, ECompleteNotice type, const Boxed& info, Vec3 btnPos) {
    // Set ahead of the change in money, so that the display already knows where the coins fly to
    // when the balance drops.
    MoneyHUD::SetAbsorbPoint(btnPos);
    // Reads the balance anew instead of using the one checked at the start, so money earned during
    // the work is kept: 500 at the press, 50 earned since and a price of 300 leave 250.
    Facade_Inventory::SetMoney(Facade_Inventory::Money() - price);
    AudioUtil::PlaySFX(ESFXType::Click_Button_Buy);
    ShowCompleteNoticePopup(type, info);
}

}
