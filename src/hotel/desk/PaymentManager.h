#pragma once

#include <deque>
#include <vector>

#include "foundation/behaviours/BehaviourBase.h"
#include "hotel/desk/EPaymentState.h"
#include "hotel/desk/MoneyObject.h"
#include "hotel/desk/PaymentRequest.h"
#include "platform/core/Event.h"

namespace Orvanstead {

class InteractableTeleportable;

/// The player's side of a check-in: it arms the desk, runs the cashier popup and lays the change on the counter.
class PaymentManager : public BehaviourBase {
public:
    static constexpr int MAX_HISTORY_CNT = 15;
    static constexpr float MONEY_SPAWN_RANGE = 0.22F;

    struct Setup {
        /// Cash is laid up to `MONEY_SPAWN_RANGE` from here along x and z, at this height.
        Ref<Object> moneySpawnPos;
        /// In the order of `EMoneyType`.
        std::vector<MoneyObjectInfo> moneyPrefabs;
    };

    explicit PaymentManager(Setup setup) : _setup(std::move(setup)) {}

    void Init(const Ref<InteractableTeleportable>& interactableCounter);
    void Release();

    /// A payment opens the popup at once; a room number waits until the player stands at the desk.
    void ProcessPayment(const PaymentRequest& request);
    /// Makes the next use of the desk open the popup and then run `touchAcrion`.
    void ReserveCounterPopup_RoomNumber(const PaymentRequest& request, const Action<>& touchAcrion);
    void ReserveCounterPopup_Paying(const PaymentRequest& request, const Action<>& touchAcrion);
    /// A popup that is still hiding is opened again as soon as it has hidden.
    void ShowCounterPopup(const PaymentRequest& request);
    /// The popup is waiting for an entry, or is about to.
    bool IsAwaitingEntry() const { return _isAwaitingEntry; }

    void SpawnCashMoney(EMoneyType type);
    void UndoLastCashMoney();
    void ResetCashMoney();

    EPaymentState State() const { return _state; }
    int GuestCnt() const { return _guestCnt; }
    bool IsShortStay() const { return _isShortStay; }
    /// The change counted out so far.
    Money CashInput() const { return _cashInput; }
    void SetCashInput(Money value);
    /// The amount typed so far.
    Money CardInput() const { return _cardInput; }
    void SetCardInput(Money value);
    /// What the latest party paid.
    Money LastBooked() const { return _lastBooked; }
    void SetLastBooked(Money amount) { _lastBooked = amount; }

    Event<Money> OnCashInputChanged;
    Event<Money> OnCardInputChanged;

private:
    void ArmCounter(EPaymentState step, const PaymentRequest& request, const Action<>& touchAcrion);
    void OpenPopup(const PaymentRequest& request);
    void ClosePopup();
    void OnEntryAccepted(const PaymentRequest& request, double value, Vec3 position);
    void OnEntryQuitted(const PaymentRequest& request);
    void FinishCheckIn();

    Setup _setup;
    Ref<InteractableTeleportable> _interactableCounter;
    EPaymentState _state = EPaymentState::Default;
    int _guestCnt = 1;
    bool _isShortStay = true;
    bool _isAwaitingEntry = false;
    Money _cashInput;
    Money _cardInput;
    Money _lastBooked;
    std::vector<Ref<Object>> _moneys;
    /// What can still be undone, the newest last.
    std::deque<Ref<Object>> _moneyHistory;
};

}
