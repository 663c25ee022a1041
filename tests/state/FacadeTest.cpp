/*
 * Checks the static facades through which the game reads and changes its saved records. Most tests
 * write a save file or start without one, load it, call setters, and compare getters, events or
 * the saved text. A change reaches the file when frames run, so a test that reloads or reads the
 * file runs frames first. The expected numbers show where a stored value is limited: some limits
 * apply on reading alone, others are also written back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Format.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/facades/Facade_StorageItem.h"
#include "support/Frames.h"
#include "support/LogCapture.h"
#include "support/SavedGame.h"
#include "support/Usd.h"

namespace Orvanstead {
namespace {

using namespace Testing;
using testing::ElementsAre;
using Progress = Facade_GameProgress;

// Collects events as text in one list, so that the order between different events can be compared
// as well as their values.
struct Heard : Tracked {
    template <class... Args>
    void Listen(Event<Args...>& event, const char* pattern) {
        // The pattern picks the arguments by index, so "restroom max {1}" leaves out the id. The
        // pointer itself is captured, so the pattern must outlive the listener, as a literal does.
        event.Add(this, [this, pattern](Args... args) { lines.push_back(Format(pattern, args...)); });
    }

    std::vector<std::string> lines;
};

TEST(Facades, BeforeTheRecordsNothingIsStored) {
    // No record is loaded yet: the setters have nothing to write to and the getters give fixed
    // defaults.
    Facade_Inventory::SetMoney(Usd(5));
    Progress::SetRoomLevel(101, 2);
    EXPECT_EQ(Facade_Inventory::Money(), Usd(0));
    EXPECT_EQ(Progress::GetRoomState(999), ERoomState::Clean);
    EXPECT_FALSE(Progress::GetRestroomInfo(1));
    EXPECT_THAT(AmenityInfo(1, Usd(2), EUpgradeUnitType::VendingMachine_Can).CellAvailableCnts, ElementsAre(6, 6, 6));

    LoadSavedGame();
    // Level 1 and not 2 shows that the call made before loading was dropped, not kept for later.
    EXPECT_EQ(Progress::GetRoomLevel(101), 1);
    // The same unknown room reads Clean without a record and Locked with one.
    EXPECT_EQ(Progress::GetRoomState(999), ERoomState::Locked);
}

TEST(Facades, SettersAnnounceInOrder) {
    LoadSavedGame();
    Heard heard;
    heard.Listen(Progress::OnChangeRoomMaxPrice, "max {0} {1}");
    heard.Listen(Progress::OnChangeRoomPrice, "price {0} {1}");
    heard.Listen(Progress::OnChangeRestroomMaxPrice, "restroom max {1}");
    heard.Listen(Progress::OnChangeRestroomPrice, "restroom price {1}");
    heard.Listen(Progress::OnMaxRoomIDChanged, "highest {0}");
    heard.Listen(Progress::OnHotelTrashCntChanged, "trash {0}");
    heard.Listen(Progress::OnHotelCleanlinessLevelChanged, "clean level {0}");
    heard.Listen(Progress::OnHotelCleanlinessExpChanged, "clean exp {0}");
    heard.Listen(Progress::OnExpChanged, "exp {0}");
    heard.Listen(Facade_StorageItem::OnCan2CntChanged, "cans {0}");

    // A new game has 10 as price and highest price. 12 raises both, with the maximum announced
    // first; 11 changes just the price.
    for (const double price : {12.0, 11.0}) Progress::SetRoomPrice(101, Usd(price));
    for (const double price : {3.0, 2.0}) Progress::SetRestroomPrice(1, Usd(price));
    // 103 is announced once. Repeating it, or passing the lower 101, leaves the highest room as it
    // is and stays silent.
    for (const int id : {103, 103, 101}) Progress::SetMaxRoomID(id);
    // Trash is capped at 10, and the event carries the capped count.
    Progress::SetHotelTrashCnt(15);
    // The second amount lifts the level, and the level is announced before the experience that
    // caused it.
    for (const int exp : {80, 500}) Progress::AddHotelCleanlinessExp(exp);
    Progress::SetUserExp(300);
    Progress::AddUserExp(15);
    Facade_StorageItem::SetCan2Cnt(4);

    EXPECT_EQ(heard.lines, (std::vector<std::string>{"max 101 12", "price 101 12", "price 101 11", "restroom max 3",
                                                     "restroom price 3", "restroom price 2", "highest 103", "trash 10",
                                                     "clean exp 80", "clean level 2", "clean exp 500", "exp 300",
                                                     "exp 15", "cans 4"}));
    // The events carry the amount passed in, 300 and then 15, while the getter holds the sum.
    EXPECT_EQ(Progress::UserExp(), 315);
}

TEST(Facades, MoneyIsBookedIntoTheDayAndEnergyIsNot) {
    LoadSavedGame();
    Progress::SetGameDay(4);
    // Each SetMoney books the difference from the money before: +100 and +12.5 make an income of
    // 112.5, and the drop to 62.5 makes a spending of -50.
    for (const double money : {100.0, 112.5, 62.5}) Facade_Inventory::SetMoney(Usd(money));
    Facade_Inventory::SetEnergy(17);
    // Brings the money from 62.5 to 72.5, yet the day's income stays at 112.5: just the SetMoney
    // steps are booked.
    Facade_Inventory::AddCurrencyAmount(ECurrency::Money, 10);

    EXPECT_EQ(Facade_Inventory::Money(), Usd(72.5));
    EXPECT_EQ(Progress::GetDayIncome(4), Usd(112.5));
    EXPECT_EQ(Progress::GetDaySpending(4), Usd(-50));
}

TEST(Facades, AnAmenityIsTheStoredOneAndAnUnknownIdStoresNothing) {
    LoadSavedGame();
    auto& cells = Progress::GetVendingMachineCellAvailableCnts(2);
    cells[1] = 0;
    Progress::SetVendingMachineCellAvailableCnts(2, cells);
    Progress::AddVendingMachineIncome(2, Usd(1.5));
    LogCapture log;
    // There is no restroom 7, so this logs one error and creates no entry.
    Progress::SetRestroomIncome(7, Usd(5));
    EXPECT_EQ(log.errors.size(), 1U);
    // Lets the pending save be written. Without it the reload below would read the file as it was
    // before the changes.
    RunFrames();

    LoadSavedGame();
    EXPECT_THAT(Progress::GetVendingMachineInfo(2)->CellAvailableCnts, ElementsAre(6, 0, 6));
    EXPECT_EQ(Progress::GetVendingMachineIncome(2), Usd(1.5));
    // Asking for an unknown id still gives an info, filled with defaults, once a record is loaded.
    EXPECT_EQ(Progress::GetRestroomInfo(7)->Income, Usd(0));
}

TEST(Facades, AbsurdValuesReadAsTheNearestThatMakeSense) {
    WriteSave(INVENTORY_FILE, "{money:Infinity, energy:3E+38}");
    WriteSave(
        PROGRESS_FILE,
        "{level:-4, exp:2147483647, game_day:0, game_minute:99999, first_tutorial:70, hotel_trash_cnt:2000000000,"
        "max_vending_machine_id:50, room_max:102, room_level:{101:0, 102:9}, room_state:{101:7, 103:-1},"
        "room_price:{101:-3}, restroom_info:{1:{}}, vending_machine_info:{1:{vending_machine_cells:{0:-2, 1:99}}}}");
    LoadSavedGame();
    // The stored experience is already the largest int, so a plain addition would overflow. The
    // result has to stop at 1,000,000,000.
    Progress::AddUserExp(std::numeric_limits<int>::max());

    EXPECT_EQ(Facade_Inventory::Money(), Usd(0));
    EXPECT_EQ(Facade_Inventory::Energy(), 1'000'000'000);
    EXPECT_EQ(Progress::UserLevel(), 1);
    EXPECT_EQ(Progress::UserExp(), 1'000'000'000);
    EXPECT_EQ(Progress::GameDay(), 1);
    // 1440 is 24 times 60, the end of a day in minutes.
    EXPECT_EQ(Progress::GameMinute(), 1440);
    EXPECT_EQ(Progress::FirstTutorialState(), 11);
    EXPECT_EQ(Progress::HotelTrashCnt(), 10);
    EXPECT_EQ(Progress::MaxVendingMachineID(), 2);
    EXPECT_EQ(Progress::GetRoomLevel(101), 1);
    EXPECT_EQ(Progress::GetRoomLevel(102), 3);
    // States outside the known range do not share one fallback: 7 reads as Dirty and -1 as Locked.
    EXPECT_EQ(Progress::GetRoomState(101), ERoomState::Dirty);
    EXPECT_EQ(Progress::GetRoomState(103), ERoomState::Locked);
    EXPECT_EQ(Progress::GetRoomPrice(101), Usd(10)) << "the lowest that the price popup offers";
    // The restroom entry is empty, so its cells take the full count of 5.
    EXPECT_THAT(Progress::GetRestroomCellAvailableCnts(1), ElementsAre(5, 5, 5));
    // -2 is raised to 0, 99 is cut to 6, and the third cell, which is not stored, counts as full.
    EXPECT_THAT(Progress::GetVendingMachineCellAvailableCnts(1), ElementsAre(0, 6, 6));

    Facade_Inventory::SetMoney(Usd(std::numeric_limits<double>::quiet_NaN()));
    RunFrames();
    EXPECT_THAT(ReadSave(INVENTORY_FILE), testing::HasSubstr(R"("money":"0")"));
    // The levels keep their stored 0 and 9 in the file although the getters above answer 1 and 3.
    // They are limited when read, not when loaded.
    EXPECT_THAT(ReadSave(PROGRESS_FILE), testing::HasSubstr(R"("room_level":{"101":"0", "102":"9"})"));
}

TEST(Facades, MoneyIsWhatTheFileHeldOrTheNearestThatMakesSenseAndTheNextSaveWritesIt) {
    // A finite amount beyond a billion either way is cut to that limit, while NaN and 1e999, which
    // no double can hold, become 0. Amounts are saved in plain digits, so "1E+07" comes back as
    // 10000000, and 144440.03 keeps its cents.
    const struct {
        const char* stored;
        Money read;
        const char* saved;
    } cases[] = {
        {"-5", Usd(-5), "-5"},
        {"144440.03", Usd(144440.03), "144440.03"},
        {"1234568", Usd(1234568), "1234568"},
        {"1E+07", Usd(10'000'000), "10000000"},
        {"20470.87", Usd(20470.87), "20470.87"},
        {"NaN", Usd(0), "0"},
        {"1e999", Usd(0), "0"},
        {"-1e30", Usd(-1'000'000'000), "-1000000000"},
        {"3e12", Usd(1'000'000'000), "1000000000"},
    };
    for (const auto& [stored, read, saved] : cases) {
        WriteSave(INVENTORY_FILE, Format(R"({"money":"{0}", "energy":"20"})", stored));
        LoadSavedGame();
        EXPECT_EQ(Facade_Inventory::Money(), read) << stored;
        // Nothing was changed after loading, so a save has to be asked for before frames will
        // write one.
        Facade_Inventory::ReserveSave();
        RunFrames();
        EXPECT_EQ(ReadSave(INVENTORY_FILE), Format(R"({"money":"{0}", "energy":"20"})", saved)) << stored;
    }
}

TEST(Facades, AStoredPriceIsBroughtIntoWhatThePricePopupOffers) {
    // Room 101 at level 1 is held between 10 and 15, so NaN becomes 10 and 1e9 becomes 15. Room
    // 103 at level 3 starts at 60, and its 70 is already in range. The restroom's 99 comes down to
    // 8 and its -2 up to 0.
    WriteSave(PROGRESS_FILE,
              "{room_state:{101:0, 103:0}, room_level:{101:1, 103:3}, room_price:{101:NaN, 103:-1e9},"
              "room_maxprice:{101:1e9, 103:70}, restroom_info:{1:{restroom_price:99, restroom_maxprice:-2}}}");
    LoadSavedGame();
    EXPECT_EQ(Progress::GetRoomPrice(101), Usd(10));
    EXPECT_EQ(Progress::GetRoomMaxPrice(101), Usd(15));
    EXPECT_EQ(Progress::GetRoomPrice(103), Usd(60));
    EXPECT_EQ(Progress::GetRoomMaxPrice(103), Usd(70));
    EXPECT_EQ(Progress::GetRestroomPrice(1), Usd(8));
    EXPECT_EQ(Progress::GetRestroomMaxPrice(1), Usd(0));
    RunFrames();
    const std::string saved = ReadSave(PROGRESS_FILE);
    // Unlike room levels, corrected prices are written back to the file.
    EXPECT_THAT(saved, testing::HasSubstr(R"("room_price":{"101":"10", "103":"60"})"));
    EXPECT_THAT(saved, testing::HasSubstr(R"("room_maxprice":{"101":"15", "103":"70"})"));
    EXPECT_THAT(saved, testing::HasSubstr(R"("restroom_price":"8", "restroom_maxprice":"0")"));
}

TEST(Facades, ALostHighestRoomIsFoundAmongTheUnlockedOnes) {
    // The highest room is absent, far too large or negative, so it is found from the states. 104
    // is locked and 1999999999 is no real room, which leaves 103.
    for (const std::string stored : {"", "room_max:2000000000,", "room_max:-1,"}) {
        WriteSave(PROGRESS_FILE, "{" + stored + "room_state:{101:0, 103:1, 104:3, 1999999999:0}}");
        LoadSavedGame();
        EXPECT_EQ(Progress::MaxRoomID(), 103) << stored;
    }
}

}
}
