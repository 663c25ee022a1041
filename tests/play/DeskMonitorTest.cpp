#include "drive/Aiming.h"
#include "drive/autoplay/Habits.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/desk/FrontDeskCounter.h"
#include "interface/popups/frontdeskpage/PopupFrontDeskPage.h"
#include "play/PlayTest.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"
#include "state/facades/Facade_Inventory.h"
#include "state/popups/PopupManager.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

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
    EXPECT_TRUE(Shows("TOTAL : $4.00"));
    EXPECT_EQ(Facade_Inventory::Money(), Usd(4));
    Expect(*driver, "the monitor to list the rooms again", 2, [] { return Shows("101"); });
}

TEST_F(DeskMonitor, ListsNewRoomsAtOnceAndTurnsItsPages) {
    StartFrom({.rooms = 3});
    EXPECT_FALSE(Shows("105"));
    for (const int roomID : {104, 106}) TheHotel().StartCoroutine(TheHotel().RoomManager()->ExpandRoom(roomID));
    EXPECT_TRUE(Shows("105") && !Shows("107"));

    const auto pages = PopupManager::GetPopup<PopupFrontDeskPage>();
    pages->Data().DeskCounter = Monitor();
    pages->Show();
    PressWhenReady(*driver, "BTN_NextRoomGroup");
    EXPECT_TRUE(Shows("107") && Shows("108") && !Shows("103"));
    EXPECT_FALSE(Sight::IsWilling(*Sight::FindControl("BTN_NextRoomGroup")));
    driver->Press("BTN_PrevRoomGroup");
    EXPECT_TRUE(Shows("101") && Shows("106"));
}

}
}
