/*
 * Links an amenity's signs to its popups and moves money between it and the inventory. `OpenSigns`
 * sets the host and `CloseSigns` clears it; collecting, buying and opening popups do nothing
 * without one. The derived class keeps the amounts and fills the popups, through the virtual
 * methods. A purchase runs as a coroutine on the host and is paid only when `Expand` calls its
 * `complete` action.
 */
#include "hotel/amenities/Amenity.h"

#include "foundation/audio/AudioUtil.h"
#include "hotel/rooms/SignPopups.h"
#include "interface/Widgets.h"
#include "interface/currency/MoneyHUD.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/scene/TriggerInteractionForwarder.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

void Amenity::OpenSigns(Behaviour& host) {
    _host = host;
    if (_signs.expandTouchable) _signs.expandTouchable->OnTouch.Add(this, &Amenity::ShowExpandPopup);
    if (_signs.priceTagTouchable) _signs.priceTagTouchable->OnTouch.Add(this, &Amenity::ShowUpgradePricePopup);
    if (_signs.getIncomeTouchable) _signs.getIncomeTouchable->OnTouch.Add(this, &Amenity::GetMoney);
    SignPopups::BindExpandTrigger(_signs.expandTrigger, {this, &Amenity::ShowExpandPopup},
                                  {this, &Amenity::HideExpandPopup});
}

void Amenity::CloseSigns() {
    for (const auto& sign : {_signs.expandTouchable, _signs.priceTagTouchable, _signs.getIncomeTouchable}) {
        if (sign) sign->OnTouch.RemoveAll(_host.Get());
    }
    if (_signs.expandTrigger) _signs.expandTrigger->Release();
    SetText(_signs.TMP_Price, "");
    SetText(_signs.TMP_Income, "");
    // A purchase stopped here before it completes has not been charged.
    _expandRoutine.Stop();
    _host = {};
}

void Amenity::ShowLocked(bool isLocked) {
    SetShown(_signs.priceTagTouchable, !isLocked);
    SetShown(_signs.getIncomeTouchable, !isLocked);
    SetShown(_signs.expandTouchable, false);
    SetShown(_signs.expandTrigger, isLocked);
}

void Amenity::ShowPrice(Money price) { SetText(_signs.TMP_Price, Format("${0:F2}", price)); }

void Amenity::ShowIncome(Money income) {
    SetText(_signs.TMP_Income, Format("+${0:F2}", income));
    const Color tint = income > Money() ? GlobalGameSettings::AvailableCounterRoomColor() : Color::White();
    if (_signs.TMP_Income) _signs.TMP_Income->SetColor(tint);
    if (_signs.IMG_IncomeIcon) _signs.IMG_IncomeIcon->SetColor(tint);
}

void Amenity::GetMoney(Vec3 spreadPos) {
    if (!_host) return;
    // Read once, so the notice and the amount added agree: 100 in the inventory and 25 here give
    // 125, and the stored income is then reset.
    const Money income = Income();
    if (income <= Money()) {
        SimpleToastMessage::Show("No income!");
        return;
    }
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Buy);
    Main::Instance()->ShowMiniNoticePopup(EMiniNotice::GetMoney, income);
    MoneyHUD::SetSpreadPoint_World(spreadPos);
    Facade_Inventory::SetMoney(Facade_Inventory::Money() + income);
    StoreIncome({});
}

void Amenity::ShowUpgradePricePopup(Vec3 /*spreadPos*/) {
    if (!_host) return;
    // The popup gets callbacks into this amenity; the last one tells whether the host is still
    // set.
    SignPopups::ShowPrice(
        _signs.priceTagTouchable, [this](PopupData_UpgradeRoomPrice& data) { Describe(data); },
        {this, &Amenity::StorePrice}, [this] { return static_cast<bool>(_host); });
}

void Amenity::ShowExpandPopup(Vec3 /*spreadPos*/) {
    const auto describe = [this](PopupData_ExpandRoom& data) { Describe(data, {this, &Amenity::Buy}); };
    if (_host) SignPopups::ShowExpand(_signs.expandTouchable, {this, describe});
}

void Amenity::HideExpandPopup() { SignPopups::HideExpand(); }

void Amenity::Buy(int id, Money price, Vec3 buttonPos) {
    if (!_host) return;
    // Money equal to the price is enough.
    if (Facade_Inventory::Money() < price) {
        SimpleToastMessage::Show("Not enough money!");
        return;
    }
    // Captured by value, as it runs after `Buy` has returned. The balance is read again then: with
    // 100, a price of 60 and 5 earned meanwhile, 45 remain.
    const auto purchase = [this, id, price, buttonPos] {
        MoneyHUD::SetAbsorbPoint(buttonPos);
        Facade_Inventory::SetMoney(Facade_Inventory::Money() - price);
        AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Buy);
        OnBought(id);
    };
    _host->RestartCoroutine(_expandRoutine, Expand(id, {this, purchase}));
}

// `complete` comes last, so in a purchase the payment follows the unlocking and the experience.
// Both actions are taken by value, as they are used after a frame has passed.
Routine Amenity::Build(Action<> unlock, Action<> complete) {
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Expand_Room2);
    co_await NextFrame{};
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Expand_Room1);
    unlock();
    Facade_GameProgress::AddUserExp(GlobalGameSettings::ExpRoomExpand());
    complete();
}

}
