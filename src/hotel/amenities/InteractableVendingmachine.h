#pragma once

#include <vector>

#include "hotel/amenities/Amenity.h"
#include "player/carrying/EPickupItemType.h"
#include "player/interaction/InteractableBase.h"

namespace Orvanstead {

/// Sells three kinds of can, each from a cell of its own. The player can use it only while a cell is sold out.
class InteractableVendingmachine : public InteractableBase, public Amenity {
public:
    /// Lists that go by cell have three entries: for `Can1`, `Can2` and `Can3`.
    struct Setup {
        /// Its collider is off until the machine is bought, so what blocks the way must be another.
        InteractableBase::Setup base;
        /// 1 in the lobby, 2 in the lounge.
        int vendingMachineID = 1;
        /// Shown once it is bought, and until then.
        Ref<Object> machine;
        Ref<Object> lockedMachine;
        Signs signs;
        /// A bubble, shown while any cell is empty.
        Ref<Object> soldOutObj;
        /// Of these, the first is shown for one empty cell, the second for two, the third for three.
        std::vector<Ref<Object>> soldOutBubbleLayouts;
        /// By cell: shown while it is empty.
        std::vector<Ref<Object>> soldOutCanIcons;
        /// Holds the labels; shown once the machine is bought.
        Ref<Object> cellCntObj;
        /// By cell: "4/6" in white or "SOLD OUT" in red, so they need a dark ground.
        std::vector<Ref<Label>> TMP_AvailableCells;
        /// Three points on the navigation mesh; the first is where a guest buys, facing the machine.
        std::vector<Ref<Object>> guestLines;
        /// What the player may carry while using it: the three can types, or it could not be refilled.
        std::vector<EPickupItemType> requiredItemTypes = {EPickupItemType::None};
    };

    explicit InteractableVendingmachine(Setup setup);

    void Init(const Boxed& info = {}) override;
    void Release() override;
    void Interact() override;
    Routine ExpandVendingMachine(int targetVendingMachineID, Action<> complete = {});

    int VendingMachineID() const { return _setup.vendingMachineID; }
    int GuestLineCount() const { return static_cast<int>(_setup.guestLines.size()); }
    /// An index out of range is an error.
    Ref<Object> GetGuestLinePos(int index) const;
    bool IsRequiredItemType() const;

    /// It has a can left.
    bool IsUsable() const;
    /// Sells one can; `None` when it could not.
    EPickupItemType Use();

    /// Takes a `VendingMachineTouch`.
    Event<Vec3, int, Action<>> OnTouch;

protected:
    Money Income() const override;
    void StoreIncome(Money income) override;
    void StorePrice(Money price) override;
    void Describe(PopupData_UpgradeRoomPrice& data) const override;
    void Describe(PopupData_ExpandRoom& data, const Action<int, Money, Vec3>& onBuy) const override;
    Routine Expand(int id, Action<> complete) override { return ExpandVendingMachine(id, std::move(complete)); }
    void OnBought(int id) override;

private:
    void OnChangeVendingMachinePrice(int id, Money price);
    void OnChangeVendingMachineIncome(int id, Money income);
    void OnChangeVendingMachineMaxID(int maxID);
    void OnChangeVendingMachineCellAvailableCnts(int id, const std::vector<int>& availableCnts);
    /// A machine is for sale at any level.
    void OnUpdateUserLevel(int /*level*/) {}
    /// The cells follow the stored counts, so a refill leaves nothing to do here.
    void ChargeVendingMachine() {}
    void ShowCell(std::size_t cell, int count);

    Setup _setup;
    /// Keeps a handler of a sale's events from selling a second can.
    bool _isLocked = false;
};

}
