#pragma once

#include "interface/popups/price/PopupBehaviour_UpgradeRoomPrice.h"
#include "interface/popups/price/PopupData_UpgradeRoomPrice.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// Sets the price of a room or an amenity, in half-dollar steps. Passing the highest price it has ever had costs
/// energy.
class PopupUpgradeRoomPrice final : public PopupBase<PopupBehaviour_UpgradeRoomPrice, PopupData_UpgradeRoomPrice> {
private:
    void OnRefresh() override;
    void OnEvent(EEvent eventType, const Boxed& param) override;

    void Open(int id, Money originPrice, Money priceMin, Money priceMax, Money highestEver);
    void OnPriceSliderValueChanged(float value);
    void OnClickPricePlusBtn();
    void OnClickPriceMinusBtn();
    void StepPrice(Money step);
    void OnClickSetPriceBtn(const TemptClose& press);
    bool HasEnoughEnergy() const { return !_checkValidation || _checkValidation(_neededEnergy); }

    std::function<bool(int)> _checkValidation;
    Money _originPrice;
    Money _curPrice;
    Money _priceMin;
    Money _priceMax;
    /// The highest price ever set.
    Money _maxPrice;
    int _neededEnergy = 0;
};

}
