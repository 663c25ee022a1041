/*
 * Plays the receptionist: picks the best clean room for the guest who asks, takes the card or cash
 * held out, and enters the amount that the monitor shows. Serve repeats this while guests and
 * clean rooms last and then leaves the desk. The hotel's payment state decides where a check-in is
 * resumed, so one that was begun by somebody else can be finished here.
 */
#include "drive/autoplay/Reception.h"

#include <cmath>

#include "drive/Aiming.h"
#include "drive/Viewpoint.h"
#include "drive/autoplay/Habits.h"
#include "hotel/desk/PaymentManager.h"
#include "hotel/guests/GuestHoldable.h"
#include "hotel/guests/GuestManager.h"
#include "hotel/guests/HotelGuest.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/desk/FrontDeskCounter.h"
#include "interface/popups/cashier/PopupBehaviour_CashierCounter.h"
#include "interface/popups/cashier/Unit_RoomNumber.h"
#include "interface/popups/exit/PopupBehaviour_ExitInteraction.h"
#include "platform/core/Format.h"
#include "player/PlayerUnit.h"
#include "player/interaction/InteractableTeleportable.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/Main.h"

namespace Orvanstead::Drive {
namespace {

constexpr int CENTS_PER_DOLLAR = 100;
// Sorted from large to small for CountChange. The last piece is 1 cent, so any whole amount can be
// paid out to zero.
constexpr int PIECES_IN_CENTS[] = {5000, 2000, 1000, 500, 100, 50, 25, 10, 5, 1};
/// Nobody reads a panel before it has eased in.
constexpr double READING_SECONDS = 0.25;
/// Long enough for the party that has paid to make way for the next.
constexpr double NEXT_PARTY_SECONDS = 8;

Ref<Object> Cashier() { return ShownPopup<PopupBehaviour_CashierCounter>(); }
InteractableTeleportable& Counter() { return *TheHotel().InteractableCounter(); }
bool IsPaymentDue() { return TheHotel().PaymentManager()->State() == EPaymentState::Paying; }
// Both are needed: the popup must be shown, and the payment manager must be ready for an entry.
bool IsCashierOpen() { return TheHotel().PaymentManager()->IsAwaitingEntry() && Cashier(); }
/// A guest who has asked for a room takes the place of the desk's plain use.
bool IsGuestAsking() { return !Counter().IsForceTeleportOffPopup(); }

/// The dearest, and of those the nearest.
Ref<Room> BestCleanRoom() {
    // The strict comparison keeps the earlier room when prices are equal, so the order of
    // GuestRooms settles ties.
    Ref<Room> best;
    for (const Ref<Room>& room : GuestRooms()) {
        if (room->State() == ERoomState::Clean && (!best || room->Price() > best->Price())) best = room;
    }
    return best;
}

Ref<Object> RowOf(std::string_view number) {
    for (const Ref<Unit_RoomNumber>& row : Cashier()->GetAllInChildren<Unit_RoomNumber>()) {
        if (Sight::HasLabel(row->GetObject(), number)) return row->GetObject();
    }
    return {};
}

// Drops the first character and rounds to whole cents: "$1.15" gives 1.15, which times 100 is
// slightly under 115 in binary, and lround makes it 115 where a plain cast would give 114. The
// result is empty when no text has that name, which tells TakePayment to try the other kind of
// payment.
std::optional<int> CentsOnMonitor(std::string_view label) {
    for (const auto& shown : Sight::TextsWithin(TheHotel().RoomManager()->FrontDeskCounter()->GetObject())) {
        if (shown.name != label) continue;
        const auto dollars = Parse<double>(std::string_view(shown.text).substr(1));
        if (!dollars) throw Failure(Format("the monitor shows \"{0}\" for an amount", shown.text));
        return static_cast<int>(std::lround(*dollars * CENTS_PER_DOLLAR));
    }
    return {};
}

}

// Null when nobody queues, when the guest has no such hand, or when neither card nor cash is live.
// The card is checked first.
Ref<Object> Reception::HeldOut() {
    const Ref<HotelGuest> guest = TheHotel().GuestManager()->GetFirstGuestInQueue();
    const Ref<GuestHoldable> hand = guest ? guest->GetObject().GetInChildren<GuestHoldable>() : nullptr;
    if (!hand) return {};
    if (hand->Card->IsLive()) return hand->Card->GetObject();
    return hand->Money->IsLive() ? Ref<Object>(hand->Money->GetObject()) : nullptr;
}

bool Reception::Serve() {
    if (!IsGuestAsking() || !BestCleanRoom()) return false;
    do {
        CheckIn();
    } while (BestCleanRoom() && Counter().IsInteracting() && _driver.WaitUntil(NEXT_PARTY_SECONDS, IsGuestAsking));
    Leave();
    return true;
}

void Reception::Leave() {
    // A due payment is settled first, since the loop below can do no more than close popups.
    if (IsPaymentDue()) TakePayment();

    // The next party may step up at any moment, which swaps the one way out for the other.
    constexpr int TRIES = 4;
    for (int i = 0; i < TRIES && Counter().IsInteracting(); ++i) {
        _driver.Wait(PlayerUnit::FREEZING_DURATION * 2);
        // Checked again because the desk may have let go during the wait. A try without a willing
        // button presses nothing, and the next one looks afresh at which popup is shown.
        if (!Counter().IsInteracting()) break;
        const bool isAsked = IsCashierOpen();
        const Ref<Object> popup = isAsked ? Cashier() : ShownPopup<PopupBehaviour_ExitInteraction>();
        const Ref<Object> button = popup ? popup->Find(isAsked ? "BTN_RoomNumberClose" : "_btnClose") : nullptr;
        if (button && Sight::IsWilling(*button)) _driver.Press(button);
    }
    Expect(_driver, "the desk to let go", [] { return !Viewpoint::Player().IsFrozen() && !Cashier(); });
}

void Reception::CheckIn() {
    // With a payment already due, the guest has a room, and picking another is skipped.
    if (!IsPaymentDue()) PickRoom();
    TakePayment();
}

void Reception::PickRoom() {
    if (!Counter().IsInteracting()) Use(_driver, Counter().GetObject());
    Expect(_driver, "the list of rooms", IsCashierOpen);
    _driver.Wait(READING_SECONDS);

    // The caller must know that a clean room exists, as Serve does, because the result is used
    // without a check.
    const std::string number = ToText(BestCleanRoom()->ID());
    const Object& row = Await(_driver, "room " + number + " in the list", [&] { return RowOf(number); });
    PressWhenReady(_driver, row, "BTN_Self");
    // TakePayment reaches for what is held out, so a due payment alone is not enough here.
    Expect(_driver, "the guest to pay for room " + number, [] { return IsPaymentDue() && HeldOut(); });
}

void Reception::TakePayment() {
    if (!IsCashierOpen())
        Use(_driver, Counter().IsInteracting() && HeldOut() ? HeldOut() : Ref<Object>(Counter().GetObject()));
    Expect(_driver, "the cashier", IsCashierOpen);
    _driver.Wait(READING_SECONDS);

    const Ref<Object> cashier = Cashier();
    // A change of 0 still counts as found, and CountChange then presses just the reset button.
    if (const auto change = CentsOnMonitor("TMP_ChangeCash")) {
        CountChange(*cashier, *change);
    } else if (const auto total = CentsOnMonitor("TMP_TotalCard")) {
        TypeTotal(*cashier, *total);
    } else {
        throw Failure("the monitor shows no amount");
    }
    PressWhenReady(_driver, *cashier, "_btnOK");
    Expect(_driver, "the monitor's amount to be accepted", [] { return !IsPaymentDue(); });
    // Counted after the payment has been accepted, so a failed entry leaves the tally as it was.
    ++_tally.checkins;
}

void Reception::TypeTotal(const Object& cashier, int cents) {
    PressWhenReady(_driver, cashier, "_btnClear");
    // The cents are padded to two digits: 1205 becomes "12.05" and is typed as 1, 2, decimal, 0,
    // 5.
    for (const char key : Format("{0}.{1:00}", cents / CENTS_PER_DOLLAR, cents % CENTS_PER_DOLLAR)) {
        PressWhenReady(_driver, cashier, key == '.' ? "_btnDecimal" : std::string("_btnNum") + key);
    }
}

void Reception::CountChange(const Object& cashier, int cents) {
    PressWhenReady(_driver, cashier, "_btnReset");
    for (const int piece : PIECES_IN_CENTS) {
        const std::string key =
            piece < CENTS_PER_DOLLAR ? Format("_btnCent{0}", piece) : Format("_btnDollar{0}", piece / CENTS_PER_DOLLAR);
        // Takes the largest piece that still fits: 1867 cents become 10, 5 and three 1 dollar
        // pieces, then 50, 10, 5 and two single cents.
        for (; cents >= piece; cents -= piece) PressWhenReady(_driver, cashier, key);
    }
}

}
