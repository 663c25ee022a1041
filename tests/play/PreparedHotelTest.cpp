/*
 * Writes a prepared hotel, starts the game from it and reads everything back through the facades,
 * to show that the fields and the free-form entries both arrive.
 */
#include "play/PlayTest.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

using Progress = Facade_GameProgress;
using PreparedHotelTest = PlayTest;

TEST_F(PreparedHotelTest, LocksTheRoomsAfterItsOwnAndTakesEntriesForWhatItDoesNotSay) {
    // Three rooms and two locked ones make 101 to 105. The entries give the single rooms their
    // states, the user level and the energy, for which no field is set here.
    StartFrom({.rooms = 3,
               .lockedRooms = 2,
               .money = Usd(7),
               .progressEntries = R"("level":9,"room_state":{"101":0,"102":1,"103":0,"104":3,"105":3})",
               .inventoryEntries = "energy:4"});
    EXPECT_EQ(Progress::MaxRoomID(), 105);
    EXPECT_EQ(Progress::GetRoomState(102), ERoomState::Dirty);
    EXPECT_EQ(Progress::GetRoomState(104), ERoomState::Locked);
    // Without `spareLevels`, the third room stands at level 3, while a locked one stays at level
    // 1.
    EXPECT_EQ(Progress::GetRoomLevel(103), 3);
    EXPECT_EQ(Progress::GetRoomLevel(105), 1);
    // The lounge begins at room 104, which the row reaches though it is locked.
    EXPECT_EQ(Progress::MaxVendingMachineID(), 2);
    EXPECT_EQ(Progress::MaxRestroomID(), 1);
    EXPECT_EQ(Progress::UserLevel(), 9);
    EXPECT_EQ(Facade_Inventory::Money(), Usd(7));
    EXPECT_EQ(Facade_Inventory::Energy(), 4);
}

}
}
