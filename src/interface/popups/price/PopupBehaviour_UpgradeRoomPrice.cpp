/*
 * Draws the price panel of a room, restroom or vending machine, and raises its taps and slider
 * moves as events. It keeps no price of its own: the popup works out price and energy and sends
 * them back through `SetPrice`. `Refresh` sets the panel up for one unit, and `SavePrice` updates
 * the current price after a paid change.
 */
#include "interface/popups/price/PopupBehaviour_UpgradeRoomPrice.h"

#include "platform/core/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

/// Red, in the shade that the game gives the name.
Color ShortOfEnergy() { return Color::Named("red").value_or(Color{1, 0, 0, 1}); }

}

void PopupBehaviour_UpgradeRoomPrice::OnInit() {
    BindButton(_setup.BTN_Close, EEvent::Click_Close);
    BindButton(_setup.BTN_Blind, EEvent::Click_Close);
    BindButton(_setup.BTN_SetPrice, EEvent::Click_SetPrice);
    BindButton(_setup.BTN_PricePlus, EEvent::Click_PricePlus);
    BindButton(_setup.BTN_PriceMinus, EEvent::Click_PriceMinus);
    // The position is boxed as a float, and the popup unboxes it with `std::get<float>`, so the
    // two types must stay the same.
    _setup.SLD_Price->OnValueChanged.Add(this, [this](float value) { DoEvent(EEvent::Slide_Price, value); });
}

// The handler captures `this` and must not outlast the view's use of the slider.
void PopupBehaviour_UpgradeRoomPrice::OnRelease() { _setup.SLD_Price->OnValueChanged.RemoveAll(this); }

void PopupBehaviour_UpgradeRoomPrice::Refresh(EUpgradeUnitType type, int id, Money originPrice, Money priceMin,
                                              Money priceMax) {
    // Setting a price locks the panel, so without this it would open the next time with dead
    // controls.
    if (_setup.CG_Frame) _setup.CG_Frame->SetInteractable(true);
    SavePrice(originPrice);
    SetPrice(originPrice, 0, true);
    ShowUnit(type, id);
    // Comes last because a move of the slider raises `Slide_Price`, which the popup answers by
    // writing price and energy anew.
    SetSlider(SliderPosition(priceMin, priceMax, originPrice));
}

void PopupBehaviour_UpgradeRoomPrice::SetPrice(Money price, int neededEnergy, bool isEnoughEnergy) {
    _setup.TMP_Price->SetText(Format("Price : ${0:F2}", price));
    _setup.TMP_Price->SetColor(isEnoughEnergy ? GlobalGameSettings::AvailableCounterRoomColor() : ShortOfEnergy());
    _setup.TMP_NeededEnergy->SetText(ToText(neededEnergy));
    _setup.TMP_NeededEnergy->SetColor(isEnoughEnergy ? Color::White() : ShortOfEnergy());
    // The cover lets taps through, so a press without enough energy still reaches the button and
    // gets its message.
    SetShown(_setup.GO_BTNNotAvailable, !isEnoughEnergy);
}

void PopupBehaviour_UpgradeRoomPrice::SavePrice(Money price) {
    SetText(_setup.TMP_CurPrice, Format("Current Price : ${0:F2}", price));
    SetText(_setup.TMP_NeededEnergy, "0");
}

void PopupBehaviour_UpgradeRoomPrice::SetSlider(float value) { _setup.SLD_Price->SetValue(value); }

float PopupBehaviour_UpgradeRoomPrice::SliderPosition(Money priceMin, Money priceMax, Money price) {
    const auto real = [](Money amount) { return static_cast<float>(amount.ToReal()); };
    // With a range of 10 to 20, a price of 12.50 lies at 0.25.
    return InverseLerp(real(priceMin), real(priceMax), real(price));
}

TemptClose PopupBehaviour_UpgradeRoomPrice::SetButtonPress() const {
    return {_setup.BTN_SetPrice->GetObject().Position(), _setup.CG_Frame};
}

void PopupBehaviour_UpgradeRoomPrice::ShowUnit(EUpgradeUnitType type, int id) {
    const bool isRoom = type == EUpgradeUnitType::Room;
    const bool isRestroom = type == EUpgradeUnitType::Restroom;
    SetText(_setup.TMP_RoomID, Format(isRoom       ? "Room No. {0}"
                                      : isRestroom ? "Restroom {0}F"
                                                   : "Vending Machine No. {0}",
                                      id));
    SetShown(_setup.IMG_RoomIcon, isRoom);
    SetShown(_setup.IMG_RestroomIcon, isRestroom);
    // Whatever is neither a room nor a restroom is shown as a vending machine, as in the title.
    SetShown(_setup.IMG_VendingMachineCanIcon, !isRoom && !isRestroom);
    // The sprite follows the level that the game's progress holds for this id, not the `RoomLevel`
    // in the popup's record.
    if (isRoom && _setup.IMG_RoomIcon)
        _setup.IMG_RoomIcon->SetSprite(
            GlobalGameSettings::GetRoomLevelForUpgrade_Side(Facade_GameProgress::GetRoomLevel(id)));
}

}
