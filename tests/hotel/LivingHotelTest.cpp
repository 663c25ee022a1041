/*
 * Lets the hotel run by itself and checks what guests, riders and dirt do to it over time. A test
 * sets stored counts, opens the hotel, runs the clock and compares the counts or the guests still
 * present. The stored progress is the shared state: the managers and cells change it, and Paper
 * and Cans read it back for restroom 1 and machine 1. Waits with a condition are used where a
 * count passes through a value, fixed times where it should have settled.
 */
#include "hotel/BareHotel.h"
#include "hotel/amenities/RestroomCell.h"
#include "hotel/elevator/ElevatorGuest.h"
#include "hotel/guests/RestroomGuest.h"
#include "hotel/lobby/InteractableHotelTrash.h"
#include "platform/navigation/NavAgent.h"
#include "player/interaction/InteractableTouchable.h"
#include "support/Usd.h"

namespace Orvanstead {

namespace {

using Testing::RunSeconds;
using Testing::RunUntil;
using Cells = std::vector<int>;

class LivingHotel : public BareHotel {
protected:
    // Expanding starts a coroutine on Main, so the hotel has to be open first.
    void OpenWithRestroom() {
        Open();
        Expand(104);
        Progress::SetMaxRestroomID(1);
    }

    static Cells Paper() { return Progress::GetRestroomCellAvailableCnts(1); }
    static Cells Cans() { return Progress::GetVendingMachineCellAvailableCnts(1); }
    // Taps as the player would, so the paper has to be picked up beforehand.
    static void TapCell(int index) {
        Rooms().RestroomObject()->GetCell(index)->GetObject().GetInChildren<InteractableTouchable>()->Interact();
    }
};

TEST_F(LivingHotel, RestroomGuestsUseUpThePaperAndWaitForMore) {
    Progress::SetRestroomCellAvailableCnts(1, {1, 0, 1});
    OpenWithRestroom();
    RunSeconds(180);
    EXPECT_EQ(Paper(), (Cells{0, 0, 0}));
    EXPECT_EQ(All<RestroomGuest>().size(), 4U);

    const Money money = Facade_Inventory::Money();
    Rooms().RestroomObject()->GetMoney(Vec3(0));
    // The second collection finds nothing. The two uses that the stored 1, 0, 1 allowed bring 2.00
    // in total.
    Rooms().RestroomObject()->GetMoney(Vec3(0));
    EXPECT_EQ(Facade_Inventory::Money(), money + Usd(2));

    Storage().PickupToiletPaper();
    TapCell(1);
    EXPECT_EQ(StorageRoomManager::CarriedItemType(), EPickupItemType::None);
    EXPECT_TRUE(RunUntil("the paper to be used", 40, [] { return Paper() == Cells{0, 3, 0}; }));
}

TEST_F(LivingHotel, AUseEndsWhateverHappensToTheCell) {
    OpenWithRestroom();
    const auto cell = Rooms().RestroomObject()->GetCell(0);
    ASSERT_TRUE(RunUntil("a guest in the cell", 60, [&] { return static_cast<bool>(cell->Guest()); }));
    // Held separately, since the cell may have no guest or another one by the time this guest
    // leaves.
    const auto guest = cell->Guest();

    Progress::SetRestroomCellAvailableCnts(1, {0, 0, 0});
    Storage().PickupToiletPaper();
    TapCell(0);
    // Switches the cell off in the middle of a use. The guest must not be stuck in it.
    cell->GetObject().SetActive(false);
    EXPECT_TRUE(RunUntil("the guest to leave", 30, [&] { return !guest; }));
    EXPECT_EQ(Rooms().RestroomObject()->GetCell(0)->AvailableCtn(), 0);
}

TEST_F(LivingHotel, AMachineSellsOutAndTakesOnlyTheBoxOfAnEmptyCell) {
    Progress::SetVendingMachineCellAvailableCnts(1, {0, 0, 2});
    Open();
    Progress::SetMaxVendingMachineID(1);
    RunSeconds(120);
    EXPECT_EQ(Cans(), (Cells{0, 0, 0}));
    EXPECT_EQ(Progress::GetVendingMachineIncome(1), Usd(2));

    InteractableVendingmachine& machine = *Storage().FindVendingMachine(1);
    // The first box fills the empty middle cell to 6. The second finds it filled and stays in the
    // player's hands.
    for (int i = 0; i < 2; ++i) {
        Storage().PickupCan2(Vec3(0));
        machine.Interact();
    }
    EXPECT_EQ(Cans(), (Cells{0, 6, 0}));
    EXPECT_EQ(StorageRoomManager::CarriedItemType(), EPickupItemType::Can2);
    EXPECT_TRUE(RunUntil("the cans to be sold", 1, [] { return Cans() == Cells{0, 5, 0}; }));
    // Closes while cans are still being sold, so an error from a sale that outlives the day would
    // fail the test.
    Close();
}

TEST_F(LivingHotel, EveryElevatorRiderIsCarriedAway) {
    Open();
    const auto elevator = First<ElevatorManager>();
    while (elevator->TrySpawnGuest()) RunSeconds(0.1);
    // No new riders from here on, or the falling counts below could not be relied on. Three riders
    // less a car of two leaves 1, then none.
    elevator->SetSpawningEnabled(false);
    ASSERT_EQ(All<ElevatorGuest>().size(), 3U);

    // The car takes two at a time.
    EXPECT_TRUE(RunUntil("a rider", 50, [&] { return All<ElevatorGuest>().size() == 1; }));
    EXPECT_TRUE(RunUntil("the rider to leave", 50, [&] { return All<ElevatorGuest>().empty(); }));
}

TEST_F(LivingHotel, ARiderWhoIsOvertakenStillGetsARide) {
    Open();
    const auto elevator = First<ElevatorManager>();
    ASSERT_TRUE(elevator->TrySpawnGuest());
    // Taken while there is a single rider, so it is certain which one is meant.
    const auto dawdler = First<ElevatorGuest>();
    dawdler->NavAgent()->SetStopped(true);
    ASSERT_TRUE(elevator->TrySpawnGuest());
    elevator->SetSpawningEnabled(false);

    ASSERT_TRUE(RunUntil("the dawdler alone", 60, [&] { return All<ElevatorGuest>() == std::vector{dawdler}; }));
    dawdler->NavAgent()->SetStopped(false);
    EXPECT_TRUE(RunUntil("the dawdler to leave", 60, [&] { return !dawdler; }));
}

TEST_F(LivingHotel, TheElevatorRunsOnWhenTheRowGrowsDuringBoarding) {
    Open();
    const auto elevator = First<ElevatorManager>();
    while (elevator->TrySpawnGuest()) RunSeconds(0.1);
    ASSERT_TRUE(RunUntil("a guest in the elevator", 50, [&] { return elevator->HasAnyGuest(); }));
    Expand(102);
    // Expanding clears the waiting riders at once. Spawning stays enabled here, because the next
    // guest in the elevator has to be a new one.
    EXPECT_TRUE(All<ElevatorGuest>().empty());
    EXPECT_TRUE(RunUntil("a guest in the elevator", 100, [&] { return elevator->HasAnyGuest(); }));
}

TEST_F(LivingHotel, TheLobbyGetsDirtyFromLevelTwoAndCanAlwaysBeCleaned) {
    Progress::SetHotelTrashCnt(10);
    Open();
    // Ten stored pieces do not fit, so the count is cut to the four places.
    EXPECT_EQ(Progress::HotelTrashCnt(), LOBBY_TRASH_PLACES);
    for (const auto& piece : All<InteractableHotelTrash>()) {
        piece->OnHoldStart();
        piece->OnHoldCancel();
        // After a cancel, completing must not clean the piece: the next hold still has to start.
        piece->OnHoldComplete();
        ASSERT_TRUE(piece->OnHoldStart());
        piece->OnHoldComplete();
    }
    RunSeconds(61);
    EXPECT_EQ(Progress::HotelTrashCnt(), 0);
    EXPECT_EQ(Progress::HotelCleanlinessExp(), LOBBY_TRASH_PLACES);
    // The piece on the furniture stays as an object after cleaning, while the three on the ground
    // are gone.
    EXPECT_EQ(All<InteractableHotelTrash>().size(), 1U);

    Progress::SetUserLevel(2);
    RunSeconds(60);
    EXPECT_EQ(Progress::HotelTrashCnt(), 1);
}

}

}
