/*
 * Fills one slot with a guest room, a restroom or a lounge, and passes state, price and user level
 * on to the guest room's object. Each Init method first empties the slot through Occupy, so a slot
 * can be filled again and never holds two kinds of contents. The stored progress is the source of
 * the values: the popups write there or call Main, and the copies kept here change when the Update
 * methods are called. Those methods do no drawing in a restroom or lounge, which has no
 * `_roomObject`.
 */
#include "hotel/rooms/Room.h"

#include "hotel/amenities/LoungeObject.h"
#include "hotel/amenities/RestroomObject.h"
#include "hotel/rooms/GuestRoomDoor.h"
#include "hotel/rooms/RoomObject.h"
#include "hotel/rooms/SignPopups.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "interface/popups/expand/PopupData_ExpandRoom.h"
#include "interface/popups/price/PopupData_UpgradeRoomPrice.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

// Release comes before Destroy, while the object still exists, and the reference is emptied last
// so that a second call does nothing.
template <class T>
void Dismantle(Ref<T>& contents) {
    if (!contents) return;
    contents->Release();
    contents->GetObject().Destroy();
    contents = {};
}

}

void Room::InitGuestRoom(int id, const Template<RoomObject>& prefab, const Ref<Orvanstead::RoomGroup>& roomGroup) {
    Occupy(id, true, roomGroup);
    // State, price and level are read from storage and not passed in, so whoever rebuilds a room
    // must store the new values first.
    _state = Facade_GameProgress::GetRoomState(id);
    _price = Facade_GameProgress::GetRoomPrice(id);
    _level = Facade_GameProgress::GetRoomLevel(id);

    _roomObject = prefab.Instantiate(GetObject());
    _roomObject->Init(*this, {this, &Room::ShowUpgradePricePopup}, {this, &Room::ShowExpandPopup},
                      {this, &Room::HideExpandPopup});
    // Drawn from the values just read, once Init has set the new object up.
    _roomObject->UpdateStateUI(_state, *this);
    _roomObject->UpdatePriceUI(_price);
}

void Room::InitRestroom(int id, const Template<Orvanstead::RestroomObject>& prefab,
                        const Ref<Orvanstead::RoomGroup>& roomGroup) {
    Occupy(id, false, roomGroup);
    _restroomInfo = Facade_GameProgress::GetRestroomInfo(id);
    _restroomObject = prefab.Instantiate(GetObject());
    _restroomObject->Init(_restroomInfo);
}

void Room::InitLounge(int id, const Template<LoungeObject>& prefab, const Ref<Orvanstead::RoomGroup>& roomGroup,
                      const VendingMachineTouch& onVendingMachineTouch) {
    Occupy(id, false, roomGroup);
    _loungeObject = prefab.Instantiate(GetObject());
    _loungeObject->Init(onVendingMachineTouch);
}

// The slot itself survives, so references to this Room stay valid when its contents are replaced.
// A payment mark does not: it is cleared along with the old contents.
void Room::Occupy(int id, bool isRoom, const Ref<Orvanstead::RoomGroup>& roomGroup) {
    Dismantle(_loungeObject);
    Dismantle(_restroomObject);
    Dismantle(_roomObject);
    _id = id;
    _isRoom = isRoom;
    _roomGroup = roomGroup;
    _isAsigning = false;
}

void Room::Release() {
    // With no group and id 0, this only empties the slot; the fields that Occupy does not cover
    // are reset below.
    Occupy(0, true, {});
    _restroomInfo = nullptr;
    _state = ERoomState::Locked;
    _price = {};
    _level = 0;
}

void Room::UpdateStateUI(ERoomState state) {
    // Kept even without a room object, since State and IsAvailable answer from this field.
    _state = state;
    if (_roomObject) _roomObject->UpdateStateUI(state, *this);
}

void Room::UpdatePriceUI(Money price) {
    _price = price;
    if (_roomObject) _roomObject->UpdatePriceUI(price);
}

// Changes the number alone. The look of another level needs a new prefab, which
// RoomGroup::ResetRoom puts in.
void Room::UpdateLevelUI(int level) { _level = level; }

void Room::UpdateUserLevelUI(int userLevel) {
    if (_roomObject)
        _roomObject->UpdateUserLevelUI(GlobalGameSettings::GetRoomUnlockConditionLevel(_id), userLevel, _state);
}

void Room::StartOccupyFill(float duration) {
    if (_roomObject) _roomObject->StartOccupyFill(duration);
}

void Room::OnTrashCleaned(int index) {
    if (_roomObject) _roomObject->OnTrashCleaned(_id, index);
}

// This and the next two getters need a slot that holds a guest room, as they use `_roomObject`
// without a check.
std::vector<Ref<Object>> Room::GetStayPosition() const { return _roomObject->GetStayPosition(); }

std::vector<Ref<Object>> Room::GetTrashSpawnPoints() const { return _roomObject->GetTrashSpawnPoints(); }

std::vector<Ref<Object>> Room::GetTipSpawnPoints() const { return _roomObject->GetTipSpawnPoints(); }

void Room::ShowUpgradePricePopup(Vec3 /*spreadPos*/) {
    const auto describe = [this](PopupData_UpgradeRoomPrice& data) {
        data.UpgradeUnitType = EUpgradeUnitType::Room;
        data.RoomInfo = {_id, _level, _price};
    };
    // Only storage is written here. `_price` and the sign follow when the manager hears of the
    // change and calls UpdatePriceUI.
    const auto storePrice = [this](Money price) { Facade_GameProgress::SetRoomPrice(_id, price); };
    // Asked when the lambda is called, not when the popup opens, so a payment that begins in
    // between still blocks the change.
    const auto allowsChange = [self = Ref(this)] {
        if (self->IsAsigning()) SimpleToastMessage::Show("Price upgrade unavailable during payment!");
        return !self->IsAsigning();
    };
    SignPopups::ShowPrice(_roomObject->Door()->Parts().PriceTag, describe, {_roomObject, storePrice}, allowsChange);
}

void Room::ShowExpandPopup(Vec3 /*spreadPos*/) {
    const auto describe = [this](PopupData_ExpandRoom& data) {
        data.UpgradeUnitType = EUpgradeUnitType::Room;
        data.Room = this;
        // Main carries out both purchases; the popup only gets the room and the two calls.
        data.OnExpandRoom = {Main::Instance(), &Main::ExpandRoom};
        data.OnUpgradeRoom = {Main::Instance(), &Main::UpgradeRoom};
    };
    SignPopups::ShowExpand(_roomObject->Door()->Parts().Expandable, {_roomObject, describe});
}

void Room::HideExpandPopup() { SignPopups::HideExpand(); }

}
