/*
 * Fills the shop's scrolling list with cards for the chosen tab. New data and tab changes both end
 * in RefreshUI, which sizes the list through ShowCards and then sets up each visible card through
 * InitCard. Both tabs draw on one pool, so a card may show a room now and a vending machine later.
 * A card asks for the popup to close by way of the Hide event raised here.
 */
#include "interface/popups/shop/PopupBehaviour_HotelShop.h"

#include "foundation/audio/AudioUtil.h"
#include "interface/popups/shop/RoomShopLeftButton.h"
#include "interface/popups/shop/Unit_UpgradeRoom.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace Orvanstead {

void PopupBehaviour_HotelShop::OnInit() {
    BindButton(_setup.btnClose, EEvent::Click_Close);
    BindButton(_setup.btnBlind, EEvent::Click_Close);
    const auto bindTab = [this](const Ref<Button>& button, EShopLeftTapType tab) {
        const auto onClick = [this, tab] {
            SetLeftTap(tab);
            AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
        };
        SetOnClick(button, {this, onClick});
    };
    bindTab(_setup.btnLeftRoom, EShopLeftTapType::Room);
    bindTab(_setup.btnLeftFacility, EShopLeftTapType::Facility);
    SetLeftTap(EShopLeftTapType::Room);
    // Made ahead of need and hidden until ShowCards asks for them; a longer list makes the pool
    // grow.
    EnsureUnitList(UNIT_DEFAULT_POOL_SIZE);
}

void PopupBehaviour_HotelShop::OnRelease() {
    _upgradeRoomList.clear();
    _data.Clear();
}

void PopupBehaviour_HotelShop::RefreshShopData(const PopupData_HotelShop& data) {
    _data = data;
    RefreshUI();
}

void PopupBehaviour_HotelShop::SetLeftTap(EShopLeftTapType tab) {
    // A long list scrolled down would leave the other tab's few cards out of sight.
    if (std::exchange(_currentTapType, tab) != tab) {
        _setup.unitScrollRect->StopMovement();
        _setup.unitScrollRect->SetNormalizedPosition(Vec2(0));
    }
    // The enum's value is the index, so Facility, which is 1, selects the second button.
    for (std::size_t i = 0; i < _setup.btnLeftRooms.size(); ++i)
        _setup.btnLeftRooms[i]->SetSelected(i == static_cast<std::size_t>(tab));
    RefreshUI();
}

void PopupBehaviour_HotelShop::RefreshUI() {
    if (_currentTapType == EShopLeftTapType::Room) return RefreshRoomUnits();
    RefreshFacilityUnits();
}

void PopupBehaviour_HotelShop::RefreshRoomUnits() {
    ShowCards(_data.Rooms.size());
    for (std::size_t i = 0; i < _data.Rooms.size(); ++i) InitCard(i, EUpgradeUnitType::Room, _data.Rooms[i], {});
}

void PopupBehaviour_HotelShop::RefreshFacilityUnits() {
    // With a restroom and three machines this asks for 4 cards: the restroom takes index 0 and the
    // machines 1 to 3. The count must match the InitCard calls below, or a visible card would keep
    // its earlier content.
    ShowCards(_data.VendingmachineInfos.size() + (_data.RestroomInfo ? 1 : 0));
    std::size_t next = 0;
    if (_data.RestroomInfo) InitCard(next++, EUpgradeUnitType::Restroom, {}, _data.RestroomInfo);
    for (const auto& machine : _data.VendingmachineInfos)
        InitCard(next++, EUpgradeUnitType::VendingMachine_Can, {}, machine);
}

void PopupBehaviour_HotelShop::EnsureUnitList(std::size_t count) {
    while (_upgradeRoomList.size() < count) {
        _upgradeRoomList.push_back(_setup.unitPrefab.Instantiate(_setup.unitScrollRect->Content()->GetObject()));
        SetShown(_upgradeRoomList.back(), false);
    }
}

// Surplus cards are hidden, not destroyed: going from 8 rooms to 3 facilities switches off cards 3
// to 7 for later reuse. It must run before InitCard, which indexes the list unchecked.
void PopupBehaviour_HotelShop::ShowCards(std::size_t count) {
    EnsureUnitList(count);
    for (std::size_t i = 0; i < _upgradeRoomList.size(); ++i) SetShown(_upgradeRoomList[i], i < count);
}

void PopupBehaviour_HotelShop::InitCard(std::size_t index, EUpgradeUnitType type, const Ref<Room>& room,
                                        const std::shared_ptr<AmenityInfo>& amenityInfo) {
    _upgradeRoomList[index]->Init(type, room, amenityInfo, _data, {this, [this] { DoEvent(EEvent::Hide); }});
}

}
