/*
 * Takes the player through a check-in at the desk: a room number first, then a cash or card
 * payment. A room-number request arms the counter's start event, whose handler opens the cashier
 * popup, while a payment goes to the popup directly. The popup's callbacks come back as an
 * accepted or a quitted entry, and these close it, move the state on and release or re-arm the
 * counter. `_isAwaitingEntry` ties this together: it admits one request at a time and makes
 * callbacks that come late do nothing.
 */
#include "hotel/desk/PaymentManager.h"

#include "foundation/audio/AudioUtil.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/HotelGuest.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "interface/popups/cashier/PopupCashierCounter.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/popups/PopupManager.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

// Only a `HotelGuest` has this animation; guests of other kinds are left as they are.
void SetAgreeing(const Ref<GuestBase>& guest, bool isAgree) {
    if (const auto hotelGuest = guest.As<HotelGuest>()) hotelGuest->SetAgreeAnimation(isAgree);
}

}

void PaymentManager::Init(const Ref<InteractableTeleportable>& interactableCounter) {
    _interactableCounter = interactableCounter;
    _state = EPaymentState::Default;
    _guestCnt = 1;
    _isShortStay = true;
}

// Clearing the flag is enough to cancel a popup that still waits to be hidden, because `OpenPopup`
// checks it first. Later accept and quit callbacks are ignored in the same way.
void PaymentManager::Release() { _isAwaitingEntry = false; }

void PaymentManager::SetCashInput(Money value) {
    // The event is raised even when the value is unchanged, so a reset to zero reaches the
    // listeners too.
    _cashInput = value;
    OnCashInputChanged(value);
}

void PaymentManager::SetCardInput(Money value) {
    _cardInput = value;
    OnCardInputChanged(value);
}

void PaymentManager::ProcessPayment(const PaymentRequest& request) {
    _guestCnt = request.guestCnt;
    _isShortStay = request.isShortStay;
    if (request.type == ECounterType::RoomNumber) {
        ReserveCounterPopup_RoomNumber(request, [guest = request.guest] { SetAgreeing(guest, true); });
    } else {
        ShowCounterPopup(request);
    }
}

void PaymentManager::ReserveCounterPopup_RoomNumber(const PaymentRequest& request, const Action<>& touchAcrion) {
    if (!_interactableCounter) {
        Log::Error("카운터가 할당되어있지 않습니다.");
        return;
    }
    ArmCounter(EPaymentState::RoomNumber, request, touchAcrion);
    // A player who is already at the desk will not start a new interaction, so the event that was
    // just armed is raised by hand.
    if (!_interactableCounter->IsInteracting()) return;

    _interactableCounter->HideExitInteractionPopup(false);
    _interactableCounter->OnStartInteraction();
}

void PaymentManager::ReserveCounterPopup_Paying(const PaymentRequest& request, const Action<>& touchAcrion) {
    ArmCounter(EPaymentState::Paying, request, touchAcrion);
}

void PaymentManager::ArmCounter(EPaymentState step, const PaymentRequest& request, const Action<>& touchAcrion) {
    _interactableCounter->SetForceTeleportOffPopup(false);
    // Earlier handlers go first, so that one use of the desk opens one request and not also a
    // stale one. The new handler stays until an entry is accepted or the desk is armed again.
    _interactableCounter->OnStartInteraction.Clear();
    _interactableCounter->OnStartInteraction.Add(this, [this, step, request, touchAcrion] {
        _state = step;
        ShowCounterPopup(request);
        touchAcrion();
        Main::Instance()->ShowFrontDeskPagePopup();
        Main::Instance()->SetGNBOff();
    });
}

void PaymentManager::ShowCounterPopup(const PaymentRequest& request) {
    const auto popup = PopupManager::GetPopup<PopupCashierCounter>();
    if (!popup || _isAwaitingEntry) return;

    // Set before the popup has hidden, so that a second request arriving during the wait is
    // dropped instead of queued.
    _isAwaitingEntry = true;
    popup->WhenHidden({this, [this, request] { OpenPopup(request); }});
}

void PaymentManager::OpenPopup(const PaymentRequest& request) {
    // The day may have ended while the popup was hiding.
    if (!_isAwaitingEntry) return;

    Main::Instance()->RoomManager()->UpdateProccessUI(request.type != ECounterType::RoomNumber);

    const auto popup = PopupManager::GetPopup<PopupCashierCounter>();
    PopupData_CashierCounter& data = popup->Data();
    data.Type = request.type;
    data.CashGivenPrice = request.cashGivenPrice;
    data.GuestCnt = request.guestCnt;
    data.IsShortStay = request.isShortStay;
    // Card amounts and room numbers share one validator; only cash has its own.
    data.CheckValidation = request.type == ECounterType::Cash ? request.validationCashFunc : request.validationCardFunc;
    data.OnSuccess = {this,
                      [this, request](double value, Vec3 position) { OnEntryAccepted(request, value, position); }};
    // A failure leaves `_isAwaitingEntry` set, so the player can enter another value in the same
    // popup.
    data.OnFailure = [onFailure = request.onFailure] {
        SimpleToastMessage::Show("Invalid Number");
        onFailure();
    };
    data.OnQuit = {this, [this, request] { OnEntryQuitted(request); }};
    data.OnHide = {_interactableCounter, [counter = _interactableCounter] { counter->SetDeactive(false); }};

    popup->Show();
    _interactableCounter->SetDeactive(true);
}

void PaymentManager::ClosePopup() {
    _isAwaitingEntry = false;
    if (const auto popup = PopupManager::GetPopup<PopupCashierCounter>()) popup->Hide();
}

void PaymentManager::OnEntryAccepted(const PaymentRequest& request, double value, Vec3 position) {
    // Two fingers can confirm in one frame.
    if (!_isAwaitingEntry) return;

    // This runs while the entry still counts as awaited, so a payment requested directly from
    // inside the callback would be ignored by `ShowCounterPopup`.
    request.onSuccess(value, position);
    ClosePopup();
    _interactableCounter->OnStartInteraction.Clear();
    _interactableCounter->SetForceTeleportOffPopup(true);

    if (request.type == ECounterType::RoomNumber) {
        AudioUtil::PlaySFX(AudioUtil::ESFXType::RoomNumber_Success);
        _state = EPaymentState::Paying;
    } else {
        FinishCheckIn();
    }
}

void PaymentManager::FinishCheckIn() {
    Main& main = *Main::Instance();
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Paying_Success);
    Facade_GameProgress::AddUserExp(GlobalGameSettings::ExpCheckIn());
    main.RoomManager()->DelayUpdateProccessUI(true);
    main.RegisterCounterEvent();
    _state = EPaymentState::Default;

    // The party that has just paid is still counted.
    const bool isSomeoneWaiting = main.GuestManager()->GetQueueCount() > 1;
    // A count of 1 is just the party that paid, so the player leaves the desk; with 2 somebody
    // else waits, and the player stays with the exit popup.
    if (isSomeoneWaiting) {
        _interactableCounter->ShowExitInteractionPopup();
    } else {
        _interactableCounter->ReturnFromInteraction();
    }
}

void PaymentManager::OnEntryQuitted(const PaymentRequest& request) {
    if (!_isAwaitingEntry) return;

    ClosePopup();
    SetAgreeing(request.guest, false);
    _interactableCounter->ReturnFromInteraction();
    request.onQuit();
    // A quitted room number needs no more, since its handler is still on the counter and the next
    // use opens the request again. A payment has to be armed anew, because accepting the room
    // number cleared the handler, and its cash and inputs start again from zero.
    if (_state != EPaymentState::Paying) return;

    ResetCashMoney();
    ReserveCounterPopup_Paying(request, {});
    SetCardInput({});
    SetCashInput({});
}

void PaymentManager::SpawnCashMoney(EMoneyType type) {
    const auto index = static_cast<std::size_t>(type);
    // Covers both a type beyond the end of the prefab list and an entry without a prefab; nothing
    // is laid then.
    if (index >= _setup.moneyPrefabs.size() || !_setup.moneyPrefabs[index].moneyObj) return;

    Random& random = Random::Decor();
    Vec3 position = _setup.moneySpawnPos->Position();
    position.x += random.Range(-MONEY_SPAWN_RANGE, MONEY_SPAWN_RANGE);
    position.z += random.Range(-MONEY_SPAWN_RANGE, MONEY_SPAWN_RANGE);
    const Quat rotation = Euler(0, random.Range(0.F, 360.F), 0);
    const Ref<Object> money =
        Template<>(_setup.moneyPrefabs[index].moneyObj).Instantiate(position, rotation, GetObject());

    _moneys.push_back(money);
    _moneyHistory.push_back(money);
    // Dropping the oldest entry only ends its chance to be undone. After 16 pieces the first is
    // out of the history but still in `_moneys`, so `ResetCashMoney` removes it from the desk.
    if (std::ssize(_moneyHistory) > MAX_HISTORY_CNT) _moneyHistory.pop_front();
}

void PaymentManager::UndoLastCashMoney() {
    if (_moneyHistory.empty()) return;

    const Ref<Object> money = _moneyHistory.back();
    _moneyHistory.pop_back();
    // The piece has to leave both lists, or a later reset would meet it again. The counted sum in
    // `_cashInput` is not touched here, so the caller adjusts it.
    std::erase(_moneys, money);
    if (money) money->Destroy();
}

void PaymentManager::ResetCashMoney() {
    for (const auto& money : _moneys) {
        if (money) money->Destroy();
    }
    _moneys.clear();
    _moneyHistory.clear();
}

}
