#include "interface/popups/price/PopupUpgradeRoomPrice.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/AudioUtil.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "platform/ui/GroupFader.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

constexpr float PRICE_STEP = 0.5F;
/// Time for the energy to fly out.
constexpr float PAID_CLOSE_DELAY = 1.2F;

}

void PopupUpgradeRoomPrice::OnRefresh() {
    _checkValidation = Data().CheckValidation;
    switch (Data().UpgradeUnitType) {
    case EUpgradeUnitType::Room: {
        const auto [id, level, price] = Data().RoomInfo;
        return Open(id, price, GlobalGameSettings::GetRoomMinPrice(level), GlobalGameSettings::GetRoomMaxPrice(level),
                    Facade_GameProgress::GetRoomMaxPrice(id));
    }
    case EUpgradeUnitType::Restroom: {
        const auto [id, price] = Data().RestroomInfo;
        return Open(id, price, RoomManager::RESTROOM_ROOT_INCOME, RoomManager::RESTROOM_MAX_INCOME,
                    Facade_GameProgress::GetRestroomMaxPrice(id));
    }
    case EUpgradeUnitType::VendingMachine_Can: {
        const auto [id, price] = Data().VendingMachineInfo;
        return Open(id, price, RoomManager::VENDING_MACHINE_ROOT_INCOME, RoomManager::VENDING_MACHINE_MAX_INCOME,
                    Facade_GameProgress::GetVendingMachineMaxPrice(id));
    }
    }
}

void PopupUpgradeRoomPrice::Open(int id, float originPrice, float priceMin, float priceMax, float highestEver) {
    _originPrice = _curPrice = originPrice > 0 ? originPrice : 0;
    _priceMin = priceMin;
    _priceMax = priceMax;
    _maxPrice = highestEver;
    _neededEnergy = 0;
    Behaviour()->Refresh(Data().UpgradeUnitType, id, _originPrice, priceMin, priceMax);
}

void PopupUpgradeRoomPrice::OnEvent(EEvent eventType, const Boxed& param) {
    switch (eventType) {
    case EEvent::Click_Close: return OnClickCloseBtn();
    case EEvent::Click_SetPrice: return OnClickSetPriceBtn(Behaviour()->SetButtonPress());
    case EEvent::Click_PricePlus: return OnClickPricePlusBtn();
    case EEvent::Click_PriceMinus: return OnClickPriceMinusBtn();
    case EEvent::Slide_Price: return OnPriceSliderValueChanged(std::get<float>(param));
    case EEvent::Hide: return;
    }
}

void PopupUpgradeRoomPrice::OnPriceSliderValueChanged(float value) {
    _curPrice = std::nearbyint(Lerp(_priceMin, _priceMax, value) / PRICE_STEP) * PRICE_STEP;
    const float raise = _curPrice > _maxPrice ? std::max(0.0F, _curPrice - _originPrice) : 0;
    _neededEnergy = static_cast<int>(std::ceil(raise / GlobalGameSettings::UPGRADE_ROOM_PRICE_1ENERGY_PER_DOLLAR));
    Behaviour()->SetPrice(_curPrice, _neededEnergy, HasEnoughEnergy());
}

void PopupUpgradeRoomPrice::OnClickPricePlusBtn() { StepPrice(PRICE_STEP); }

void PopupUpgradeRoomPrice::OnClickPriceMinusBtn() { StepPrice(-PRICE_STEP); }

void PopupUpgradeRoomPrice::StepPrice(float step) {
    if (!Behaviour()->Interactable()) return;
    const float price = _curPrice + step;
    if (step > 0 ? price <= _priceMax : price >= _priceMin) {
        const float position = InverseLerp(_priceMin, _priceMax, price);
        OnPriceSliderValueChanged(position);
        Behaviour()->SetSlider(position);
    }
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
}

void PopupUpgradeRoomPrice::OnClickSetPriceBtn(const TemptClose& press) {
    if (!Behaviour()->Interactable()) return;
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
    if (!HasEnoughEnergy()) return SimpleToastMessage::Show("Not enough energy!");

    const bool isSet = !Data().OnSetPrice || Data().OnSetPrice(_curPrice, _neededEnergy, press.btnPos);
    if (press.frameCG) press.frameCG->SetInteractable(false);
    const bool isPaid = isSet && _neededEnergy > 0;
    if (isPaid) Behaviour()->SavePrice(_curPrice);
    CallHide(isPaid ? PAID_CLOSE_DELAY : 0);
}

}
