#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "platform/core/Money.h"

namespace Platform {
class Image;
class Label;
}

namespace Orvanstead {

class InteractableTouchable;
class TriggerInteractionForwarder;

struct PopupData_ExpandRoom;
struct PopupData_UpgradeRoomPrice;

/// What the restroom and a vending machine have in common: each is bought once, has a price that energy raises, and
/// gathers an income that the player collects.
class Amenity {
public:
    /// Each is optional. What is shown or hidden is the object that a part is on, with its children.
    struct Signs {
        /// Opens the price popup; hidden until the amenity is bought.
        Ref<InteractableTouchable> priceTagTouchable;
        Ref<Label> TMP_Price;
        /// Collects the income; hidden until the amenity is bought.
        Ref<InteractableTouchable> getIncomeTouchable;
        /// White without an income and tinted with one, so both need a dark ground.
        Ref<Label> TMP_Income;
        Ref<Image> IMG_IncomeIcon;
        /// Always hidden.
        Ref<InteractableTouchable> expandTouchable;
        /// Opens the expand popup while the player stands in it; hidden once the amenity is bought.
        Ref<TriggerInteractionForwarder> expandTrigger;
    };

    virtual ~Amenity() = default;

    const Signs& Parts() const { return _signs; }

    void ShowExpandPopup(Vec3 spreadPos);
    void HideExpandPopup();
    void ShowUpgradePricePopup(Vec3 spreadPos);
    void GetMoney(Vec3 spreadPos);

protected:
    explicit Amenity(Signs signs) : _signs(std::move(signs)) {}

    /// The three operations above work between these two calls. `host` is the amenity itself.
    void OpenSigns(Behaviour& host);
    void CloseSigns();
    void ShowLocked(bool isLocked);
    void ShowPrice(Money price);
    void ShowIncome(Money income);

    /// Runs `unlock` a frame later, amid the sounds of building, and grants the experience.
    static Routine Build(Action<> unlock, Action<> complete);

    virtual Money Income() const = 0;
    virtual void StoreIncome(Money income) = 0;
    virtual void StorePrice(Money price) = 0;
    virtual void Describe(PopupData_UpgradeRoomPrice& data) const = 0;
    /// `onBuy` takes the id, the price and the place of the button.
    virtual void Describe(PopupData_ExpandRoom& data, const Action<int, Money, Vec3>& onBuy) const = 0;
    virtual Routine Expand(int id, Action<> complete) = 0;
    /// After a purchase at the amenity itself has been paid.
    virtual void OnBought(int id) = 0;

private:
    void Buy(int id, Money price, Vec3 buttonPos);

    Signs _signs;
    Ref<Behaviour> _host;
    RoutineHandle _expandRoutine;
};

}
