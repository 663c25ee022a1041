#pragma once

#include "interface/popups/shop/PopupBehaviour_HotelShop.h"
#include "interface/popups/shop/PopupData_HotelShop.h"
#include "state/popups/PopupBase.h"

namespace Orvanstead {

/// A card for every room and amenity that can be bought or upgraded.
class PopupHotelShop final : public PopupBase<PopupBehaviour_HotelShop, PopupData_HotelShop> {
private:
    void OnRefresh() override { Behaviour()->RefreshShopData(Data()); }
    void OnEvent(EEvent eventType, const Boxed& param) override;
    void OnClickNotReadyBtn();
};

}
