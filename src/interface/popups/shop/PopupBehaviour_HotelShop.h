#pragma once

#include "interface/Widgets.h"
#include "interface/popups/shop/PopupData_HotelShop.h"
#include "platform/scene/Template.h"
#include "state/popups/PopupBehaviourBase.h"

namespace Orvanstead {

class RoomShopLeftButton;
class Unit_UpgradeRoom;

enum class EShopLeftTapType { Room, Facility };

class PopupBehaviour_HotelShop final : public PopupBehaviourBase {
public:
    enum class EEvent { Click_Close, Not_Ready, Hide };

    struct Setup {
        PopupFrame frame;
        AppearAnim_Animator appearAnim;
        Ref<Button> btnClose;
        Ref<Button> btnBlind;
        Ref<Button> btnLeftRoom;
        Ref<Button> btnLeftFacility;
        Template<Unit_UpgradeRoom> unitPrefab;
        /// Cards are made under its content, which must lay out the active ones and grow with them.
        Ref<ScrollView> unitScrollRect;
        /// The looks of the two tabs, in the order of `EShopLeftTapType`.
        std::vector<Ref<RoomShopLeftButton>> btnLeftRooms;
    };

    explicit PopupBehaviour_HotelShop(Setup setup)
        : PopupBehaviourBase(setup.frame, setup.appearAnim), _setup(std::move(setup)) {}

    static constexpr std::size_t UNIT_DEFAULT_POOL_SIZE = 6;

    void RefreshShopData(const PopupData_HotelShop& data);
    /// The shop opens again on the tab that was chosen last.
    void SetLeftTap(EShopLeftTapType tab);

private:
    void OnInit() override;
    void OnRelease() override;

    void RefreshUI();
    void RefreshRoomUnits();
    void RefreshFacilityUnits();
    void EnsureUnitList(std::size_t count);
    void ShowCards(std::size_t count);
    void InitCard(std::size_t index, EUpgradeUnitType type, const Ref<Room>& room,
                  const std::shared_ptr<AmenityInfo>& amenityInfo);

    Setup _setup;
    PopupData_HotelShop _data;
    EShopLeftTapType _currentTapType = EShopLeftTapType::Room;
    std::vector<Ref<Unit_UpgradeRoom>> _upgradeRoomList;
};

}
