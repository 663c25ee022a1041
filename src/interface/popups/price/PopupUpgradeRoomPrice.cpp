/*
 * Runs the price panel: loads a unit's price and range, turns input into a price in steps of 50
 * cents, and works out the energy it costs. The slider and the plus and minus buttons share
 * `OnPriceSliderValueChanged`, which keeps `_curPrice`, `_neededEnergy` and the view in step. A
 * press of the set button hands the price and the energy to `OnSetPrice` and then hides the popup.
 */
#include "interface/popups/price/PopupUpgradeRoomPrice.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/AudioUtil.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "platform/ui/GroupFader.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

constexpr Money PRICE_STEP = Money::Cents(50);
/// Time for the energy to fly out.
constexpr float PAID_CLOSE_DELAY = 1.2F;

}

void PopupUpgradeRoomPrice::OnRefresh() {
    _checkValidation = Data().CheckValidation;
    const EUpgradeUnitType type = Data().UpgradeUnitType;
    const auto open = [this, type](int id, Money price, int level, Money highestEver) {
        const auto [lowest, highest] = GlobalGameSettings::GetPriceRange(type, level);
        Open(id, price, lowest, highest, highestEver);
    };
    switch (type) {
    case EUpgradeUnitType::Room: {
        const auto [id, level, price] = Data().RoomInfo;
        return open(id, price, level, Facade_GameProgress::GetRoomMaxPrice(id));
    }
    case EUpgradeUnitType::Restroom: {
        const auto [id, price] = Data().RestroomInfo;
        // A restroom's record has no level, nor has a vending machine's, so both take their range
        // at level 1.
        return open(id, price, 1, Facade_GameProgress::GetRestroomMaxPrice(id));
    }
    case EUpgradeUnitType::VendingMachine_Can: {
        const auto [id, price] = Data().VendingMachineInfo;
        return open(id, price, 1, Facade_GameProgress::GetVendingMachineMaxPrice(id));
    }
    }
}

void PopupUpgradeRoomPrice::Open(int id, Money originPrice, Money priceMin, Money priceMax, Money highestEver) {
    // A negative price is taken as zero.
    _originPrice = _curPrice = std::max(originPrice, Money());
    _priceMin = priceMin;
    _priceMax = priceMax;
    _maxPrice = highestEver;
    _neededEnergy = 0;
    // The fields must be set by now: the refresh moves the slider, and the event that follows
    // reads them.
    Behaviour()->Refresh(Data().UpgradeUnitType, id, _originPrice, _priceMin, _priceMax);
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
    const double price = Lerp(_priceMin.ToReal(), _priceMax.ToReal(), value);
    // Rounds to the nearest step: at 0.33 of a range from 10 to 20 the price is 13.30, or 26.6
    // steps, which becomes 27 steps and 13.50.
    _curPrice = PRICE_STEP * static_cast<std::int64_t>(std::nearbyint(price / PRICE_STEP.ToReal()));
    // Up to `_maxPrice` a price costs no energy. Beyond it the whole raise over the original price
    // counts: from 10 with a maximum of 12, a price of 12 is free, but 12.50 counts as a raise of
    // 2.50.
    const Money raise = _curPrice > _maxPrice ? std::max(Money(), _curPrice - _originPrice) : Money();
    // Rounded up, so a part of a unit costs a whole one: a quotient of 2.5 needs 3.
    _neededEnergy =
        static_cast<int>(std::ceil(raise.ToReal() / GlobalGameSettings::UPGRADE_ROOM_PRICE_1ENERGY_PER_DOLLAR));
    Behaviour()->SetPrice(_curPrice, _neededEnergy, HasEnoughEnergy());
}

void PopupUpgradeRoomPrice::OnClickPricePlusBtn() { StepPrice(PRICE_STEP); }

void PopupUpgradeRoomPrice::OnClickPriceMinusBtn() { StepPrice(-PRICE_STEP); }

void PopupUpgradeRoomPrice::StepPrice(Money step) {
    if (!Behaviour()->Interactable()) return;
    const Money price = _curPrice + step;
    // A step that would leave the range is dropped, not cut to fit, though the click still sounds.
    if (step > Money() ? price <= _priceMax : price >= _priceMin) {
        const float position = PopupBehaviour_UpgradeRoomPrice::SliderPosition(_priceMin, _priceMax, price);
        OnPriceSliderValueChanged(position);
        // If this raises the slider's event, the same position gives the same price again.
        Behaviour()->SetSlider(position);
    }
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
}

void PopupUpgradeRoomPrice::OnClickSetPriceBtn(const TemptClose& press) {
    if (!Behaviour()->Interactable()) return;
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select);
    if (!HasEnoughEnergy()) return SimpleToastMessage::Show("Not enough energy!");

    // Without a handler the price counts as set.
    const bool isSet = !Data().OnSetPrice || Data().OnSetPrice(_curPrice, _neededEnergy, press.btnPos);
    // Locks the panel while the popup closes, so that a second press cannot set the price again;
    // the next `Refresh` unlocks it.
    if (press.frameCG) press.frameCG->SetInteractable(false);
    const bool isPaid = isSet && _neededEnergy > 0;
    if (isPaid) Behaviour()->SavePrice(_curPrice);
    // Only a paid raise waits for the energy to fly; a free change or a refusal closes without
    // delay.
    CallHide(isPaid ? PAID_CLOSE_DELAY : 0);
}

}
