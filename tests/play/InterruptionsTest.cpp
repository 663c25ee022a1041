/*
 * Plays the hotel through `driver` and breaks things off midway: payments that are quitted, a walk
 * outside during a stay, a day that ends with full hands or a finger down. Each test must start a
 * game before it uses a helper, because the helpers dereference `driver`, which is empty until
 * then. The two end-of-day tests first bring about the awkward state, assert that it holds, and
 * then share one check that has an autoplayer end the day and play on.
 */
#include <algorithm>

#include "content/FloorPlan.h"
#include "drive/Aiming.h"
#include "drive/Finger.h"
#include "drive/Walking.h"
#include "drive/autoplay/Habits.h"
#include "hotel/lobby/InteractableHotelTrash.h"
#include "hotel/rooms/Room.h"
#include "interface/popups/cashier/PopupBehaviour_CashierCounter.h"
#include "platform/system/Screen.h"
#include "play/PlayTest.h"
#include "player/PlayerUnit.h"
#include "player/interaction/FPSInteraction.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"
#include "state/facades/Facade_Inventory.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

constexpr int LAST_HOUR = 21;

Ref<Object> Counter() { return TheHotel().InteractableCounter()->GetObject(); }

/// A player who breaks off what they were doing.
class Interruptions : public PlayTest {
protected:
    void Press(std::string_view name, std::string_view part = {}) { PressWhenReady(*driver, name, part); }

    // Stops at the payment step: room 101 is chosen in the cashier, and the card or cash is used
    // as soon as it is held out. No amount is entered.
    void OpenThePayment() {
        Use(*driver, Counter());
        Press("BTN_Self", "101");
        Use(*driver, Await(*driver, "the card or the cash", Reception::HeldOut));
    }

    void AwaitClosingTime() { Expect(*driver, "closing time", 60, IsClosingTime); }

    /// The next day must be as playable as any other.
    void EndTheDayAndCheckSomebodyIn() {
        Autoplayer player(*driver, Autoplayer::Growth::None);
        player.EndDay();
        EXPECT_EQ(Facade_Inventory::Energy(), 20);
        EXPECT_FALSE(PlayerUnit::IsCurrentCarrying());
        // The limit makes a hotel that nobody can check into fail at the expectation below instead
        // of looping for good.
        for (int turn = 0; turn < 100 && !IsAnyRoomOccupied(); ++turn) player.PlayOneTurn();
        EXPECT_TRUE(IsAnyRoomOccupied());
    }

    static bool IsAnyRoomOccupied() { return std::ranges::count(GuestRooms(), ERoomState::Occupied, &Room::State) > 0; }

    Tally tally;
};

TEST_F(Interruptions, APaymentSurvivesWrongAmountsAndQuittingByEitherRoute) {
    Start();
    OpenThePayment();
    for (int i = 0; i < 4; ++i) {
        Press("_btnOK");
        driver->WaitForText(1, "Invalid Number");
        Press("BTN_Quit");
        Expect(*driver, "the cashier to close", [] { return !ShownPopup<PopupBehaviour_CashierCounter>(); });
        // Rounds 0 and 2 come back by way of the counter, rounds 1 and 3 by way of the card or
        // cash still held out.
        Use(*driver, i % 2 == 0 ? Counter() : Reception::HeldOut());
    }
    EXPECT_EQ(Facade_Inventory::Money(), Usd(0));

    Expect(*driver, "the cashier", [] { return static_cast<bool>(ShownPopup<PopupBehaviour_CashierCounter>()); });
    EXPECT_TRUE(Reception(*driver, tally).Serve());
    // One payment of $10 is booked, so the four broken-off attempts have added nothing.
    EXPECT_EQ(Facade_Inventory::Money(), Usd(10));
    EXPECT_TRUE(Sight::FindControl("BTN_Shop"));
}

TEST_F(Interruptions, SteppingOutsideDuringAStayInTheFirstRoomBreaksNothing) {
    Start();
    ASSERT_TRUE(Reception(*driver, tally).Serve());
    WalkTo(*driver, Content::FloorPlan::ENTRANCE - FORWARD * 4.0F);
    const Ref<Room> room = GuestRooms().front();
    // Only an occupied room makes the wait for a dirty one mean that a guest has stayed and left.
    ASSERT_EQ(room->State(), ERoomState::Occupied);
    Expect(*driver, "the guest to leave the room dirty", 40, [&] { return room->State() == ERoomState::Dirty; });

    WalkTo(*driver, Counter());
    EXPECT_TRUE(Housekeeping(*driver, tally).CleanRooms());
    // The condition does the work itself: each check tries to serve a guest, and the wait ends
    // with the first success.
    Expect(*driver, "the next guest to be served", 30, [&] { return Reception(*driver, tally).Serve(); });
}

TEST_F(Interruptions, TheDayEndsWithAPaymentQuittedAndAStackInHand) {
    StartFrom({.hour = LAST_HOUR});
    OpenThePayment();
    Press("BTN_Quit");
    Use(*driver, FindNamed("InteractableTouchable", {"PaperShelf"}));
    AwaitClosingTime();
    // With empty hands, the later check that nothing is carried would prove nothing.
    ASSERT_TRUE(PlayerUnit::IsCurrentCarrying());
    EndTheDayAndCheckSomebodyIn();
}

TEST_F(Interruptions, TheDayEndsInMidHoldWithGuestsInTheirRooms) {
    StartFrom({.hour = LAST_HOUR, .lobbyTrash = 3});
    AwaitClosingTime();
    ASSERT_TRUE(Reception(*driver, tally).Serve());
    const auto trash = World::FindAll<InteractableHotelTrash>();
    // Takes the first piece whose `Deactive` is false, which relies on the trash that `lobbyTrash`
    // has put there.
    const Ref<Object> piece = (*std::ranges::find(trash, false, &InteractableHotelTrash::Deactive))->GetObject();
    WalkTo(*driver, piece);
    AimAt(*driver, piece);

    // `AimAt` comes first because the finger goes down in the middle of the screen. Its number
    // must match the one lifted below.
    const Finger holding(*driver, Driver::HAND + 1, Screen::Size() / 2.0F);
    ASSERT_TRUE(PlayerUnit::Current()->FPSInteraction()->IsSameTarget());
    ASSERT_TRUE(IsAnyRoomOccupied());
    driver->Press("BTN_EndDay");
    // The finger lifts in the frame after the press, while the day is ending.
    driver->Step();
    driver->Up(Driver::HAND + 1);
    EndTheDayAndCheckSomebodyIn();
}

}
}
