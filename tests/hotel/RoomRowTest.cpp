/*
 * Buys rooms, upgrades them and restarts the hotel, comparing its row of rooms with short text
 * pictures. Layout builds such a text and checks positions on the way; ExpectAfterRestartToo reads
 * it before and after a Close and Open, so the row has to come back from saved progress. The last
 * test stands apart and drives an automatic door with made-up trigger events.
 */
#include "hotel/BareHotel.h"
#include "hotel/elevator/Elevator.h"
#include "hotel/rooms/AutoDoor.h"
#include "hotel/rooms/RoomGroup.h"
#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "support/Usd.h"

namespace Orvanstead {

namespace {

class RoomRow : public BareHotel {
protected:
    /// Cell by cell, with a star for a locked room.
    std::string Layout() const {
        const auto name = [](const Room& room) {
            return ToText(room.ID()) + (room.State() == ERoomState::Locked ? "*" : "");
        };
        std::string layout;
        float x = 0;
        for (const auto& group : Rooms().RoomGroups()) {
            EXPECT_EQ(group->GetObject().Position().x, x);
            x += 8;
            layout +=
                group->RoomLeft()->IsRoom() ? name(*group->RoomLeft()) + " " + name(*group->RoomRight()) + "|" : "WC|";
        }
        // Groups stand 8 apart and the elevator 4 past the last one: with groups at 0 and 8, x
        // ends at 16 and the elevator belongs at 12.
        EXPECT_EQ(First<Elevator>()->GetObject().Position().x, x - 4);
        return layout;
    }

    void ExpectAfterRestartToo(const std::string& layout) {
        EXPECT_EQ(Layout(), layout);
        Close();
        Open();
        EXPECT_EQ(Layout(), layout);
    }
};

TEST_F(RoomRow, GrowsWithEachPurchaseAndIsTheSameAfterARestart) {
    Open();
    // The steps build on one another, so their order matters. Buying 111 leaves 107 and 108
    // locked, as they already stood in the row, while the newly added 109 and 110 come in open.
    const std::pair<int, std::string> steps[] = {
        {102, "101 102|103* 104*|"},
        {104, "101 102|103* 104|WC|105* 106*|"},
        {103, "101 102|103 104|WC|105* 106*|"},
        {105, "101 102|103 104|WC|105 106*|"},
        {106, "101 102|103 104|WC|105 106|107* 108*|"},
        {111, "101 102|103 104|WC|105 106|107* 108*|109 110|111 112*|"},
    };
    for (const auto& [roomID, layout] : steps) {
        Expand(roomID);
        ExpectAfterRestartToo(layout);
    }
}

TEST_F(RoomRow, ALeapBeyondItsEndLeavesNoGapAndBringsTheRestroom) {
    Open();
    Expand(108);
    ExpectAfterRestartToo("101 102*|103 104|WC|105 106|107 108|109* 110*|");

    Expand(2'000'000'000);
    EXPECT_EQ(Progress::MaxRoomID(), RoomManager::ROOM_LEAP_LIMIT);
    // The expected text is read from the row itself, so what counts here are the position checks
    // inside Layout and the sameness after a restart.
    ExpectAfterRestartToo(Layout());
}

TEST_F(RoomRow, AnUpgradeIsKeptToTheThreeLevelsAndResetsThePrice) {
    Open();
    // Requests out of range are clamped, 9 to 3 and -1 to 1, and the price follows the level down
    // as well as up.
    const std::tuple<int, int, Money> cases[] = {{2, 2, Usd(25)}, {9, 3, Usd(60)}, {-1, 1, Usd(10)}};
    for (const auto& [asked, level, price] : cases) {
        Main::Instance()->StartCoroutine(Rooms().UpgradeRoomLevel(101, asked));
        EXPECT_EQ(Rooms().FindRoom(101)->Level(), level);
        EXPECT_EQ(Rooms().FindRoom(101)->Price(), price);
    }
}

TEST(AutoDoor, ClosesAWhileAfterTheLastHasLeft) {
    Object& object = Object::Create("Door");
    Animator& animator = object.Add<Animator>();
    AutoDoor& door = object.Add<AutoDoor>({.animator = animator});
    const auto isOpenAfter = [&](double seconds) {
        Testing::RunSeconds(seconds);
        return animator.GetBool("IsOpen");
    };

    door.OnTriggerEnter({{}, "Staff"});
    EXPECT_FALSE(isOpenAfter(0));
    door.OnTriggerEnter({{}, "Guest"});
    door.OnTriggerEnter({{}, "Player"});
    door.OnTriggerExit({{}, "Guest"});
    EXPECT_TRUE(isOpenAfter(5));
    door.OnTriggerExit({{}, "Player"});
    EXPECT_TRUE(isOpenAfter(3.9));

    // Switching the object off and on during the wait must not leave the door open for good.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(isOpenAfter(4.1));

    door.SetActive(false);
    door.OnTriggerEnter({{}, "Player"});
    EXPECT_FALSE(isOpenAfter(0));
}

}

}
