#pragma once

#include <map>
#include <vector>

#include "hotel/desk/ECounterType.h"
#include "interface/WidgetView.h"
#include "platform/core/Money.h"
#include "state/saves/ERoomState.h"

namespace Orvanstead {

class PaymentManager;
class Room;
class RoomManager;
class Unit_CounterRoom;

struct FrontDeskWidgets {
    /// Six cells, in reading order.
    std::vector<Ref<Unit_CounterRoom>> counterRooms;
    /// Never changed.
    Ref<RectTransform> RTF_UnitLayout;
};

using FrontDeskCounter_Base = WidgetView<FrontDeskWidgets>;

/// The monitor on the front desk: a page of rooms, the payment in progress, or the payment just made.
class FrontDeskCounter final : public FrontDeskCounter_Base {
public:
    /// The labels get bare amounts ("$3.27", some with the colour tags yellow, green and red), so they need a dark
    /// ground and captions of their own.
    struct Setup {
        FrontDeskWidgets widgets;
        /// The two frames lie inside `GO_LayoutProcess`; one is shown at a time.
        Ref<Object> frameRoomSelection;
        Ref<Object> framePurchase;
        Ref<Label> TMP_RoomID;
        Ref<Label> TMP_Title;
        Ref<Object> DirtyWarning;
        /// These four lie inside `Layout_Cash`: handed over, price, change owed, change counted so far.
        Ref<Label> TMP_ReceiveCash;
        Ref<Label> TMP_TotalCash;
        Ref<Label> TMP_ChangeCash;
        Ref<Label> TMP_GivingCash;
        Ref<Object> Layout_Cash;
        /// The price and the amount typed (of any length) lie inside `Layout_Card`.
        Ref<Label> TMP_TotalCard;
        Ref<Object> Layout_Card;
        Ref<Label> TMP_GivingCard;
        /// Marks beside the counted change and the typed amount, shown exactly while that is what the desk accepts:
        /// the colour of the amount should not be the only sign.
        Ref<Object> GO_CashMatched;
        Ref<Object> GO_CardMatched;
        Ref<Object> GO_LayoutProcess;
        Ref<Object> GO_LayoutSuccess;
        Ref<Label> TMP_SuccessTotalPrice;
        /// Two lines: the number of guests, then "SHORT" or "OVERNIGHT".
        Ref<Label> TMP_StayInfo;
    };

    explicit FrontDeskCounter(Setup setup) : FrontDeskCounter_Base(setup.widgets), _setup(std::move(setup)) {}

    void Init(const Ref<RoomManager>& rooms, const Ref<PaymentManager>& paymentManager);
    void Release();

    void UpdateProccessUI(bool isPurchase);
    /// While a room is being assigned, the purchase frame shows no other.
    void SetAsigning(const Ref<Room>& room, bool isLoading);
    void SetPurchasingInfo(ECounterType type, Money cashReceivedAmount);
    void UpdatePurchaseUI(const Ref<Room>& room);
    /// Shows the amount that was booked.
    void SetPaymentSuccessUI(bool isSuccesss);

    /// Without page buttons the monitor stays on its first page.
    void RegistPageButton(const Ref<Button>& btnPrev, const Ref<Button>& btnNext);

    static bool NearlyEqual(float a, float b, float epsilon);

private:
    void RefreshRoomList(bool goToFirstPage);
    void DisplayCurrentPage();
    void UpdatePagination();
    void OnPrevPage() { TurnToPage(_currentPage - 1); }
    void OnNextPage() { TurnToPage(_currentPage + 1); }
    void TurnToPage(int page);
    /// False for a room that is not on the page.
    Ref<Unit_CounterRoom> CellOf(int roomID);

    void UpdateUserLevelUI(int userLevel);
    void UpdateStateUI(int roomID, ERoomState roomState);
    void UpdatePriceUI(int roomID, Money price);

    void ShowPurchase(int roomID);
    void SetCashDesc(Money given);
    void SetCardDesc(Money given);

    Setup _setup;
    Ref<RoomManager> _rooms;
    Ref<PaymentManager> _paymentManager;

    Ref<Button> _btnPrev;
    Ref<Button> _btnNext;
    int _currentPage = 0;
    int _maxPages = 0;
    std::vector<int> _roomIDs;
    std::map<int, Ref<Unit_CounterRoom>> _roomUIDictionary;

    ECounterType _encounterType = ECounterType::None;
    /// The room being assigned, or 0.
    int _curRoomID = 0;
    Money _roomPrice;
    Money _cashReceivedAmount;
    Money _cashChangedAmount;
};

}
