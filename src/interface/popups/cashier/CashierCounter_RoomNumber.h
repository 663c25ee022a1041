#pragma once

#include <vector>

#include "interface/popups/cashier/CashierCounter.h"
#include "platform/scene/Template.h"
#include "state/saves/ERoomState.h"

namespace Orvanstead {

class Unit_RoomNumber;

/// The list of rooms from which one is picked for the party at the desk.
class CashierCounter_RoomNumber final : public CashierCounter {
public:
    struct Setup {
        Ref<GroupFader> canvasGroup;
        /// "x2"
        Ref<Label> TMP_GuestCnt;
        /// "Short Stay" or "Overnight Stay"
        Ref<Label> TMP_StayingType;
        /// Rows are made under its content, which must lay them out and grow with them.
        Ref<ScrollView> unitScrollRect;
        Template<Unit_RoomNumber> unitPrefab;
    };

    explicit CashierCounter_RoomNumber(Setup setup)
        : CashierCounter(ECounterType::RoomNumber, setup.canvasGroup), _setup(std::move(setup)) {}

    void Init(bool active, const PopupData_CashierCounter& request) override;
    void Release() override;

private:
    void UpdateUserLevelUI(int curLevel);
    void UpdateStateUI(int roomID, ERoomState roomState);
    void UpdateRoomLevelUI(int roomID, int level);
    void UpdatePriceUI(int roomID, Money price);
    /// That room's row, if it has one.
    Ref<Unit_RoomNumber> CheckValidRoomID(int roomID) const;

    Setup _setup;
    std::vector<Ref<Unit_RoomNumber>> _roomNumberList;
};

}
