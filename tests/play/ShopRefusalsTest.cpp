/*
 * Puts the game into states where the shop has to turn a purchase down, and checks that each
 * refusal shows its message and costs the player nothing. ExpectRefusal does the work: it notes
 * what the player has, presses the purchase button on one card, awaits the toast and compares. Its
 * calls follow one another within a single game, so each has to cope with the shop and the toast
 * the last one left. In the second test the order matters, as the guest's progress changes the
 * reason for the refusal.
 */
#include "drive/Aiming.h"
#include "drive/autoplay/Habits.h"
#include "hotel/rooms/Room.h"
#include "interface/popups/cashier/PopupBehaviour_CashierCounter.h"
#include "interface/popups/shop/PopupBehaviour_HotelShop.h"
#include "interface/popups/shop/Unit_UpgradeRoom.h"
#include "platform/core/Format.h"
#include "play/PlayTest.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

constexpr std::string_view ROOMS = "_btnLeftRoom";
constexpr std::string_view FACILITIES = "_btnLeftFacility";

Ref<Object> Shop() { return ShownPopup<PopupBehaviour_HotelShop>(); }

// Puts the money, the two highest IDs and each guest room's level on one line, so that a single
// comparison covers them. With two rooms at level 1 and a third locked, it ends in " 1 1 -".
std::string Possessions() {
    std::string list = Format("${0} {1} {2}", Facade_Inventory::Money(), Facade_GameProgress::MaxRestroomID(),
                              Facade_GameProgress::MaxVendingMachineID());
    for (const Ref<Room>& room : GuestRooms())
        list += room->State() == ERoomState::Locked ? " -" : Format(" {0}", room->Level());
    return list;
}

class ShopRefusals : public PlayTest {
protected:
    void ExpectRefusal(std::string_view tab, std::string_view cardLabel, std::string_view toast) {
        SCOPED_TRACE(cardLabel);
        // Two calls in a row may expect the same toast, and the old one would otherwise pass for
        // the new.
        Expect(*driver, Format("the last \"{0}\" to fade", toast), 10, [toast] { return !Sight::HasText(toast); });
        const std::string before = Possessions();
        if (!Shop()) driver->Press("BTN_Shop");
        PressWhenReady(*driver, Await(*driver, "the shop", Shop), tab);
        for (const Ref<Unit_UpgradeRoom>& card : Shop()->GetAllInChildren<Unit_UpgradeRoom>()) {
            if (Sight::HasLabel(card->GetObject(), cardLabel))
                PressWhenReady(*driver, card->GetObject(), "BTN_Purchase");
        }
        driver->WaitForText(1, toast);
        // Whatever a purchase would take, it takes within that time.
        driver->Wait(2);
        EXPECT_EQ(Possessions(), before);
    }
};

TEST_F(ShopRefusals, ForMoneyAndForLevelsTakeNothing) {
    StartFrom({.machines = 0, .hasRestroom = false, .money = Usd(49.99)});
    ExpectRefusal(ROOMS, "101", "Not enough money!");
    ExpectRefusal(ROOMS, "103", "Already at max level!");
    ExpectRefusal(ROOMS, "105", "Insufficient level to unlock");
    ExpectRefusal(FACILITIES, "Restroom", "Not enough money!");
    ExpectRefusal(FACILITIES, "Vending Machine. 01", "Not enough money!");
}

TEST_F(ShopRefusals, ForARoomInUseOrAThingOwnedTakeNothing) {
    StartFrom({.rooms = 1, .roomLevel = 1, .money = Usd(1000)});
    Tally tally;
    Reception reception(*driver, tally);
    reception.PickRoom();
    Use(*driver, Await(*driver, "the card or the cash", Reception::HeldOut));
    // Quitting the cashier leaves the guest's payment open, the state in which room 101 must
    // refuse.
    PressWhenReady(*driver, Await(*driver, "the cashier", [] { return Sight::FindControl("BTN_Quit"); }));
    Expect(*driver, "the cashier to close", [] { return !ShownPopup<PopupBehaviour_CashierCounter>(); });
    ExpectRefusal(ROOMS, "101", "Room upgrade unavailable during payment!");

    reception.TakePayment();
    reception.Leave();
    ExpectRefusal(ROOMS, "101", "Cannot upgrade while guests are inside!");
    ExpectRefusal(FACILITIES, "Vending Machine. 01", "Already at max level!");
}

}
}
