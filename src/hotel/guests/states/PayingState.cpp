/*
 * Takes a guest through payment at the desk. Entering draws cash or card and holds it out; a touch
 * opens the payment popup, and quitting it returns to the offer. Success books the money and the
 * room, plays the party's reaction and moves on to MovingToRoomState. The bill is worked out anew
 * from the room and guest at each use, while the payment type and the cash handed over are fixed
 * on entry.
 */
#include "hotel/guests/states/PayingState.h"

#include <algorithm>
#include <deque>

#include "hotel/AskTutorial.h"
#include "hotel/desk/CountCustomer.h"
#include "hotel/desk/PaymentManager.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/states/MovingToRoomState.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/currency/MoneyHUD.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

constexpr int MAX_SAME_TYPE_IN_A_ROW = 3;
constexpr float MIN_EXTRA_CASH = 1;
constexpr float MAX_EXTRA_CASH = 4;

Routine DelayedDequeue(Ref<GuestManager> guests) {
    // The coroutine runs on the manager and holds its own reference to it, so it does not depend
    // on the guest, whose state has just changed.
    co_await NextFrame{};
    guests->DelayDequeueGuest();
}

}

ECounterType PayingState::DrawCounterType() {
    // Static, so the memory spans guests rather than one payment.
    static std::deque<ECounterType> lastCounterTypes;

    bool isCash = Random::Game().Value() > 0.5F;
    const auto type = [&isCash] { return isCash ? ECounterType::Cash : ECounterType::Card; };
    // After cash, cash, cash a draw of 0.8 gives cash again; the count is 3, so it flips to card.
    // The list then holds cash, cash, card, and the next draw is free.
    if (std::ranges::count(lastCounterTypes, type()) == MAX_SAME_TYPE_IN_A_ROW) isCash = !isCash;

    lastCounterTypes.push_back(type());
    if (std::ssize(lastCounterTypes) > MAX_SAME_TYPE_IN_A_ROW) lastCounterTypes.pop_front();
    return type();
}

void PayingState::OnEnter(HotelGuest& guest) {
    _guest = guest;
    _type = DrawCounterType();
    if (!HasRoom()) return;

    // Drawn once per visit, so a guest whose payment was broken off comes back with the same cash.
    _cashGivenPrice = Bill().CashGiven(Random::Game().Range(MIN_EXTRA_CASH, MAX_EXTRA_CASH));
    Offer();
}

void PayingState::OnExit(HotelGuest& /*guest*/) {
    // Takes back the room key that was switched on when the room was picked.
    Main::Instance()->RoomManager()->SetRoomkey(false);
    _assignedRoom = {};
    _type = ECounterType::None;
}

RoomBill PayingState::Bill() const {
    return {_assignedRoom->Price(), _guest->TotalGuestCnt(), _guest->IsShortStay(), _assignedRoom->State()};
}

bool PayingState::HasRoom() const {
    if (!_assignedRoom) Log::Error("PayingState - 배정된 방이 Null 입니다");
    return static_cast<bool>(_assignedRoom);
}

void PayingState::Offer() {
    if (!_guest) {
        Log::Error("PayingState - 게스트가 없습니다");
        return;
    }
    _guest->SetAgreeAnimation(false);
    _guest->SetGiveAnimation(true, _type, {this, [this](Vec3) { OnOfferTaken(); }});
}

void PayingState::OnOfferTaken() {
    Main& main = *Main::Instance();
    // A tap on the open popup also reaches the card behind it.
    if (main.PaymentManager()->IsAwaitingEntry()) return;

    // The offer can be tapped from anywhere, but only leaving the desk brings the top bar back.
    InteractableTeleportable& counter = *main.InteractableCounter();
    counter.HideExitInteractionPopup(false);
    if (!counter.IsInteracting()) counter.Teleport();
    main.HideFrontDeskPagePopup();
    main.SetGNBOff();
    main.RoomManager()->UpdatePurchaseUI(_assignedRoom, _type, _cashGivenPrice);

    const Ref self(this);
    // Both checks ask for the bill at the moment of entry, so a change in the room's state while
    // the popup is open counts. Entered numbers are turned into Money first, so they are compared
    // as amounts and not as floating point.
    main.PaymentManager()->ProcessPayment({
        .guestCnt = _guest->TotalGuestCnt(),
        .isShortStay = _guest->IsShortStay(),
        .guest = _guest,
        .type = _type,
        .onSuccess = {this, [this](double, Vec3) { OnPaid(); }},
        .validationCardFunc = [self](double amount) { return Money::FromReal(amount) == self->Bill().Total(); },
        .validationCashFunc =
            [self](double change) { return Money::FromReal(change) == self->Bill().Change(self->_cashGivenPrice); },
        .cashGivenPrice = _cashGivenPrice,
        .onQuit = {this, &PayingState::OnQuit},
    });
}

void PayingState::OnQuit() {
    // Undoes the SetGNBOff made when the offer was taken.
    Main::Instance()->SetGNBOn();
    Offer();
}

void PayingState::OnPaid() {
    if (!HasRoom()) return;
    // Must be read before Book, which sets the room to Occupied: a bill made afterwards would no
    // longer show Clean, and every guest would react badly.
    const RoomBill bill = Bill();
    Book(bill.Total());

    // Needs _type as it was offered, to take back the right prop; OnExit resets it.
    _guest->SetGiveAnimation(false, _type, {});
    AskTutorial(EFirstTutorialType::WaitCleaning);

    const bool isNiceRoom = bill.roomState == ERoomState::Clean;
    const bool isReaction = GlobalGameSettings::IsHotelGuestRoomReaction();
    for (const auto& companion : _guest->Companions()) companion->SetRoomReaction(isNiceRoom, {}, isReaction);
    // Comes last, because without an animation it calls MoveOn before it returns, and that ends
    // this state.
    _guest->SetRoomReaction(isNiceRoom, {this, &PayingState::MoveOn}, isReaction);
}

void PayingState::Book(Money amount) const {
    Main& main = *Main::Instance();
    main.PaymentManager()->SetLastBooked(amount);
    Facade_GameProgress::SetRoomState(_assignedRoom->ID(), ERoomState::Occupied);
    main.RoomManager()->SetCounterRoomAsigning(_assignedRoom, false);

    MoneyHUD::SetSpreadPoint_World(main.InteractableCounter()->GetObject().Position());
    Facade_Inventory::SetMoney(Facade_Inventory::Money() + amount);
    CountCustomer();
}

void PayingState::MoveOn() {
    // The new state has its room before OnExit empties _assignedRoom. After this line only locals
    // and globals are used, since this state is no longer the current one.
    _guest->ChangeState<MovingToRoomState>(_assignedRoom);
    const auto guests = Main::Instance()->GuestManager();
    guests->StartCoroutine(DelayedDequeue(guests));
}

}
