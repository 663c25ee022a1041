/*
 * Plays the check-in at the desk from the player's side and compares the stored rooms, money and
 * customers with what should follow. A check-in has three steps in a fixed order: a room is picked
 * in the cashier popup, the offer on the first guest is touched, and the sum is entered when the
 * popup opens again. The helpers call the popup's callbacks directly, and as they read global
 * state they are static and can be used in waiting conditions without a capture.
 */
#include "hotel/BareHotel.h"
#include "hotel/guests/HotelGuest.h"
#include "hotel/rooms/InteractableRoomTrash.h"
#include "interface/popups/cashier/PopupCashierCounter.h"
#include "player/interaction/InteractableTeleportable.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/popups/PopupManager.h"
#include "support/Usd.h"

namespace Orvanstead {

namespace {

using Testing::RunFrames;
using Testing::RunSeconds;
using Testing::RunUntil;

class CheckIn : public BareHotel {
protected:
    static PopupCashierCounter& Cashier() { return *PopupManager::GetPopup<PopupCashierCounter>(); }
    static InteractableTeleportable& Counter() { return *Main::Instance()->InteractableCounter(); }
    // A popup that is on its way out can still count as showing, so both are asked.
    static bool IsCashierOpen() { return Cashier().IsShowing() && !Cashier().IsHiding(); }

    // The popup hands back room numbers and sums of money through the same callback, hence a
    // number with a fraction for a room.
    static void PickRoom(float roomID) {
        ASSERT_TRUE(RunUntil("the desk to be free", 30, [] { return !Counter().IsForceTeleportOffPopup(); }));
        // Interacts only when the popup is closed, since it may be open already from an earlier
        // step.
        if (!IsCashierOpen()) Counter().Interact();
        ASSERT_TRUE(IsCashierOpen());
        Cashier().Data().OnSuccess(roomID, Vec3(0));
    }

    // Needs a guest at the head of the queue, and takes the first touchable found below that
    // guest.
    static void TouchOffer() {
        Guests().GetFirstGuestInQueue()->GetObject().GetInChildren<InteractableTouchable>()->Interact();
    }

    static void Pay(Money total) {
        ASSERT_TRUE(RunUntil("the cashier", 1, IsCashierOpen));
        const PopupData_CashierCounter& data = Cashier().Data();
        // With cash the player enters the change, otherwise the bill itself. For a bill of 10.00
        // and 12.55 given, the entry is 2.55.
        const double entry = (data.Type == ECounterType::Cash ? data.CashGivenPrice - total : total).ToReal();
        // One cent too much has to be refused before the exact entry is accepted.
        EXPECT_FALSE(data.CheckValidation(entry + 0.01));
        ASSERT_TRUE(data.CheckValidation(entry));
        data.OnSuccess(entry, Vec3(0));
    }

    static void CheckInto101(Money total) {
        PickRoom(101);
        TouchOffer();
        Pay(total);
    }
};

TEST_F(CheckIn, AGuestPaysStaysLeavesAndTheRoomIsCleaned) {
    Open();
    const auto guest = Guests().GetFirstGuestInQueue();
    const Money money = Facade_Inventory::Money();
    CheckInto101(Usd(10));
    EXPECT_EQ(Facade_Inventory::Money(), money + Usd(10));
    EXPECT_EQ(Progress::GetRoomState(101), ERoomState::Occupied);
    EXPECT_EQ(Progress::GetDayCustomer(Progress::GameDay()), 1);
    EXPECT_FALSE(Counter().IsInteracting());

    // The player steps outside.
    Rooms().FindRoom(101)->GetObject().SetActive(false);
    // The stay has to run to its end although the room object is inactive.
    ASSERT_TRUE(
        RunUntil("the room to be left dirty", 15, [] { return Progress::GetRoomState(101) == ERoomState::Dirty; }));
    Rooms().FindRoom(101)->GetObject().SetActive(true);
    EXPECT_TRUE(RunUntil("the guest to leave", 10, [&] { return !guest; }));
    EXPECT_EQ(Guests().GetQueueCount(), 1);

    const auto pieces = Rooms().FindRoom(101)->GetObject().GetAllInChildren<InteractableRoomTrash>();
    ASSERT_EQ(pieces.size(), 3U);
    for (const auto& piece : pieces) {
        EXPECT_EQ(Progress::GetRoomState(101), ERoomState::Dirty);
        piece->Interact();
        ASSERT_TRUE(piece->OnHoldStart());
        piece->OnHoldComplete();
        // Completing a piece twice must not pay twice: three pieces at 0.10 add 0.30, which makes
        // 10.30 with the room.
        piece->OnHoldComplete();
    }
    EXPECT_EQ(Progress::GetRoomState(101), ERoomState::Clean);
    EXPECT_EQ(Facade_Inventory::Money(), money + Usd(10.3));
}

TEST_F(CheckIn, ADirtyRoomIsCheaperAndCannotBeCleanedAroundItsGuests) {
    Progress::SetRoomState(101, ERoomState::Dirty);
    Open();
    // A dirty room costs four tenths of the price, so 10.00 becomes 4.00.
    CheckInto101(Usd(4));
    EXPECT_EQ(Payment().LastBooked(), Usd(4));

    for (const auto& piece : All<InteractableRoomTrash>()) {
        EXPECT_FALSE(piece->OnHoldStart());
        // Completes a hold that was refused, which must neither remove the piece nor change the
        // room.
        piece->OnHoldComplete();
    }
    EXPECT_EQ(All<InteractableRoomTrash>().size(), 3U);
    EXPECT_EQ(Progress::GetRoomState(101), ERoomState::Occupied);
}

TEST_F(CheckIn, AQuittedPaymentIsTakenUpAgainByEitherRoute) {
    Open();
    PickRoom(101);
    TouchOffer();
    // The order covers each way of following one route with another: counter then counter, counter
    // then offer, offer then offer, offer then counter.
    for (const bool byCounter : {true, true, false, false, true, false}) {
        ASSERT_TRUE(RunUntil("the cashier", 1, IsCashierOpen));
        // A tap on the popup also reaches the offer behind it.
        TouchOffer();
        Cashier().Data().OnQuit();
        EXPECT_FALSE(Counter().IsInteracting());
        if (byCounter) {
            RunSeconds(1);
            Counter().Interact();
        } else {
            TouchOffer();
        }
        EXPECT_TRUE(Counter().IsInteracting());
    }
    Pay(Usd(10));
    EXPECT_EQ(Payment().State(), EPaymentState::Default);
}

TEST_F(CheckIn, PartiesAreServedInOrderEvenAtTenTimesTheSpeed) {
    Open();
    Expand(104);
    Expand(102);
    Time::SetScale(10);
    ASSERT_TRUE(RunUntil("a full queue", 10, [] { return Guests().IsQueueFull(); }));
    for (const float roomID : {101.F, 102.F, 103.F}) {
        const auto guest = Guests().GetFirstGuestInQueue();
        PickRoom(roomID);
        TouchOffer();
        Pay(guest->TotalGuestCnt() * Usd(10));
        // A copy, because the list has to be readable after the guest that owns it is gone.
        const auto party = guest->Companions();
        ASSERT_TRUE(RunUntil("the guest to leave", 10, [&] { return !guest; }));
        for (const auto& companion : party) EXPECT_FALSE(companion);
    }
}

TEST_F(CheckIn, EndingTheDayDuringAStayTouchesNoRoom) {
    Open();
    CheckInto101(Usd(10));
    RunSeconds(5);
    // The 5 seconds and the 12 inside Close make 17, longer than the 15 in which the first test
    // expects the room to be left dirty. A stay that went on after the release would therefore
    // show.
    Close();
    EXPECT_EQ(Progress::GetRoomAvailableCnt(), 1);
    EXPECT_EQ(Progress::GetRoomState(101), ERoomState::Occupied);
}

TEST_F(CheckIn, OnlyTheLatestFifteenPiecesOfCashCanBeUndone) {
    Open();
    for (int i = 0; i < 16; ++i) Payment().SpawnCashMoney(EMoneyType::Cent1);
    const auto first = First<MoneyObject>();
    // Five more undos than the fifteen that count. The extra ones must leave the oldest piece
    // alone, and only the reset removes it.
    for (int i = 0; i < 20; ++i) Payment().UndoLastCashMoney();
    RunFrames();
    EXPECT_EQ(All<MoneyObject>(), std::vector{first});
    Payment().ResetCashMoney();
    RunFrames();
    EXPECT_FALSE(first);
}

}

}
