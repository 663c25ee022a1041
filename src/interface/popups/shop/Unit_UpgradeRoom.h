#pragma once

#include <memory>

#include "interface/WidgetView.h"
#include "interface/popups/shop/PurchaseActions.h"
#include "state/saves/AmenityInfo.h"
#include "state/saves/EUpgradeUnitType.h"

namespace Orvanstead {

class Room;

enum class EUpgradeUnitState {
    Unlock,
    Expandable_Room,
    Expandable_Restroom,
    Upgradable_Room,
    Max_Room,
    Expandable_VendingMachine
};

/// A card shows exactly one of four faces of its button: `GO_Locked`, `GO_Expandable`, `GO_UpgradeLevel` or `GO_Max`.
struct UpgradeCardWidgets {
    Ref<GroupFader> CG_Self;
    /// There in every state: a card that sells nothing answers with a toast.
    Ref<Button> BTN_Purchase;
    /// The player's level is too low.
    Ref<Object> GO_Locked;
    Ref<Object> GO_Expandable;
    Ref<Object> GO_UpgradeLevel;
    Ref<Object> GO_Max;
    /// Over the button while the money does not suffice. It must let taps through.
    Ref<Object> GO_BTNNotAvailable;
    /// The unit's id; put it inside `GO_RoomExpandable`.
    Ref<Label> TMP_RoomIDForExpand;
    /// The id of a room that is open; put it inside `IMG_RoomLevelForUpgrade`.
    Ref<Label> TMP_RoomIDForExpand2;
    /// "Level 2"; put it there too.
    Ref<Label> TMP_RoomLevelForUpgrade;
    /// At most as long as "Vending Machine. 02".
    Ref<Label> TMP_Title;
    /// "LEVEL 02", inside `GO_Locked`.
    Ref<Label> TMP_UnlockConditionLevel;
    /// Two lines, "UNLOCK" and the price, inside `GO_Expandable`.
    Ref<Label> TMP_ExpandablePrice;
    /// Inside `GO_UpgradeLevel`.
    Ref<Label> TMP_UpgradePrice;
};

using Unit_UpgradeRoom_Base = WidgetView<UpgradeCardWidgets>;

/// The card of one room, restroom or vending machine, which offers the one purchase that is possible for it.
class Unit_UpgradeRoom final : public Unit_UpgradeRoom_Base {
public:
    /// Exactly one of the four pictures is shown.
    struct Setup {
        UpgradeCardWidgets widgets;
        /// A room that is still locked.
        Ref<Object> GO_RoomExpandable;
        Ref<Object> GO_RestroomExpandable;
        Ref<Object> GO_VendingMachineCanExpandable;
        /// A room that is open. It shows `GlobalGameSettings::GetRoomUpgradeable`.
        Ref<Image> IMG_RoomLevelForUpgrade;
    };

    explicit Unit_UpgradeRoom(Setup setup) : Unit_UpgradeRoom_Base(setup.widgets), _setup(std::move(setup)) {}

    /// Takes `room` or `amenityInfo`, as `type` says. `hidePopup` belongs to the popup's view, and is called a
    /// moment after a purchase is tapped, whatever came of it.
    void Init(EUpgradeUnitType type, const Ref<Room>& room, const std::shared_ptr<AmenityInfo>& amenityInfo,
              const PurchaseActions& purchases, Action<> hidePopup);
    void Release() {}
    void UpdateUserLevelUI(int /*level*/) {}
    void TemptHidePopup() { _hidePopup(); }

private:
    void ShowLockedRoom(int roomID, const Action<int, Money, Vec3>& onExpand);
    void ShowOpenRoom(int roomID, int level, const Action<int, Money, int, Vec3>& onUpgrade);
    void ShowAmenity(int id, Money price, bool isBought, const Action<int, Money, Vec3>& onExpand);
    void OfferExpansion(int id, Money price, const Action<int, Money, Vec3>& onExpand);
    void Offer(const Ref<Object>& face, Money price, const Action<Vec3>& buy);
    void Refuse(const Ref<Object>& face, const char* toast);
    void ShowPicture(const Ref<Object>& picture);
    void ShowFace(const Ref<Object>& face);
    void CloseSoon();

    Setup _setup;
    Action<> _hidePopup;
};

}
