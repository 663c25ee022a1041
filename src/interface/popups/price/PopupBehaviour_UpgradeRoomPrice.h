#pragma once

#include "interface/Widgets.h"
#include "platform/core/Money.h"
#include "state/popups/PopupBehaviourBase.h"
#include "state/saves/EUpgradeUnitType.h"

namespace Orvanstead {

/// What setting a price needs of the view.
struct TemptClose {
    Vec3 btnPos{0};
    Ref<GroupFader> frameCG;
};

class PopupBehaviour_UpgradeRoomPrice final : public PopupBehaviourBase {
public:
    enum class EEvent { Click_Close, Click_SetPrice, Click_PricePlus, Click_PriceMinus, Slide_Price, Hide };

    struct Setup {
        PopupFrame frame;
        AppearAnim_Animator appearAnim;
        /// Of the panel, and not the root's: it blocks the controls once a price is set.
        Ref<GroupFader> CG_Frame;
        Ref<Button> BTN_Close;
        Ref<Button> BTN_Blind;
        Ref<Button> BTN_SetPrice;
        Ref<Button> BTN_PricePlus;
        Ref<Button> BTN_PriceMinus;
        /// Over the set button while the energy does not suffice. It must let taps through.
        Ref<Object> GO_BTNNotAvailable;
        /// The title, at most as long as "Vending Machine No. 2".
        Ref<Label> TMP_RoomID;
        Ref<Label> TMP_CurPrice;
        /// Written in `GlobalGameSettings::AvailableCounterRoomColor`, or red.
        Ref<Label> TMP_Price;
        /// A bare number, written in white or red: both must show on its ground.
        Ref<Label> TMP_NeededEnergy;
        /// From 0 to 1.
        Ref<Slider> SLD_Price;
        /// One of the three is shown. The room's gets `GlobalGameSettings::GetRoomLevelForUpgrade_Side`.
        Ref<Image> IMG_RoomIcon;
        Ref<Image> IMG_RestroomIcon;
        Ref<Image> IMG_VendingMachineCanIcon;
    };

    explicit PopupBehaviour_UpgradeRoomPrice(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

    void Refresh(EUpgradeUnitType type, int id, Money originPrice, Money priceMin, Money priceMax);
    void SetPrice(Money price, int neededEnergy, bool isEnoughEnergy);
    /// Shows `price` as the current one, with nothing more to pay.
    void SavePrice(Money price);
    /// Raises `Slide_Price` when the slider moves.
    void SetSlider(float value);
    /// Where `price` lies between the two, from 0 to 1.
    static float SliderPosition(Money priceMin, Money priceMax, Money price);
    TemptClose SetButtonPress() const;

private:
    void OnInit() override;
    void OnRelease() override;
    void ShowUnit(EUpgradeUnitType type, int id);

    Setup _setup;
};

}
