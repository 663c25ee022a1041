/*
 * Checks that the front desk's monitor keeps up with the hotel: the total after a payment, the
 * tick beside an entered amount, and the list of rooms with its pages. The tests bring the game to
 * the point in question through touches or direct calls to its managers, then read the labels and
 * objects beneath the monitor.
 */
#include "drive/Aiming.h"
#include "drive/autoplay/Habits.h"
#include "drive/autoplay/Reception.h"
#include "hotel/desk/PaymentManager.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/desk/FrontDeskCounter.h"
#include "interface/popups/frontdeskpage/PopupFrontDeskPage.h"
#include "platform/ui/Label.h"
#include "play/PlayTest.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"
#include "state/facades/Facade_Inventory.h"
#include "state/popups/PopupManager.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

// The monitor is looked up in the running hotel at each call, so both helpers need a game that has
// been started.
class DeskMonitor : public PlayTest {
protected:
    static Ref<FrontDeskCounter> Monitor() { return TheHotel().RoomManager()->FrontDeskCounter(); }
    static bool Shows(std::string_view text) { return Sight::HasLabel(Monitor()->GetObject(), text); }
};

TEST_F(DeskMonitor, TheSuccessFaceShowsWhatADirtyRoomWasLetFor) {
    StartFrom({.rooms = 1, .roomState = ERoomState::Dirty});
    Use(*driver, TheHotel().InteractableCounter()->GetObject());
    PressWhenReady(*driver, "BTN_Self", "$4.00");
    Await(*driver, "the card or the cash", Reception::HeldOut);

    Tally tally;
    Reception(*driver, tally).Leave();
    // The same $4.00 must appear on the button, on the monitor and in the inventory. The total is
    // checked first because the list of rooms soon takes its place.
    EXPECT_TRUE(Shows("TOTAL : $4.00"));
    EXPECT_EQ(Facade_Inventory::Money(), Usd(4));
    Expect(*driver, "the monitor to list the rooms again", 2, [] { return Shows("101"); });
}

TEST_F(DeskMonitor, TicksTheAmountEnteredExactlyWhileItIsRight) {
    StartFrom({.rooms = 1});
    Use(*driver, TheHotel().InteractableCounter()->GetObject());
    driver->Wait(0.5);
    driver->Press("BTN_Self", "101");
    Expect(*driver, "the guest to hold out the payment", 10, [] { return bool(Reception::HeldOut()); });
    Use(*driver, Reception::HeldOut());
    driver->Wait(0.5);

    const Object& monitor = Monitor()->GetObject();
    // The guest may pay either way, so the layout that is active decides which labels, tick and
    // input the rest of the test uses.
    const bool isCash = monitor.Find("Layout_Cash")->IsActiveSelf();
    const std::string owed = monitor.Find(isCash ? "TMP_ChangeCash" : "TMP_TotalCard")->Get<Label>()->PlainText();
    // Drops the currency sign before the number is read: "$4.00" becomes 4.00.
    const Money amount = Usd(std::stod(owed.substr(1)));
    const Ref<Label> entered = monitor.Find(isCash ? "TMP_GivingCash" : "TMP_GivingCard")->Get<Label>();
    const Ref<Object> tick = monitor.Find(isCash ? "GO_CashMatched" : "GO_CardMatched");
    PaymentManager& payment = *TheHotel().PaymentManager();
    // The right amount comes after a wrong one both times, so the tick has to go away as well as
    // appear. For $4.00 the entries are 4.01, 4.00, 5.00 and 4.00, and the tick is off, on, off
    // and on.
    for (const Money entry : {amount + Usd(0.01), amount, amount + Usd(1), amount}) {
        SCOPED_TRACE(ToText(entry));
        isCash ? payment.SetCashInput(entry) : payment.SetCardInput(entry);
        const bool isRight = entry == amount;
        EXPECT_EQ(tick->IsActiveInHierarchy(), isRight);
        EXPECT_TRUE(entered->Text().starts_with(isRight ? "<color=green>" : "<color=red>"));
    }
}

TEST_F(DeskMonitor, ListsNewRoomsAtOnceAndTurnsItsPages) {
    StartFrom({.rooms = 3});
    EXPECT_FALSE(Shows("105"));
    for (const int roomID : {104, 106}) TheHotel().StartCoroutine(TheHotel().RoomManager()->ExpandRoom(roomID));
    // No frame passes after the routines are started, so the list must already change in the part
    // of them that runs at once.
    EXPECT_TRUE(Shows("105") && !Shows("107"));

    const auto pages = PopupManager::GetPopup<PopupFrontDeskPage>();
    // The popup has to know its monitor before it is shown and its buttons are pressed.
    pages->Data().DeskCounter = Monitor();
    pages->Show();
    PressWhenReady(*driver, "BTN_NextRoomGroup");
    EXPECT_TRUE(Shows("107") && Shows("108") && !Shows("103"));
    // The second page is the last, so the button is still found but must no longer accept a press.
    EXPECT_FALSE(Sight::IsWilling(*Sight::FindControl("BTN_NextRoomGroup")));
    driver->Press("BTN_PrevRoomGroup");
    EXPECT_TRUE(Shows("101") && Shows("106"));
}

}
}
