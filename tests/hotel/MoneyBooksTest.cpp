/*
 * Sends a long list of gains and costs through the player's money and keeps a second tally in
 * whole cents beside it. The table pairs amounts computed by the game with the same amounts worked
 * out by integer arithmetic, and the test runs it from four opening balances. At the end the
 * balance, the day's books and the balance after reloading the saved game must agree with the
 * tally to the cent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "hotel/desk/RoomBill.h"
#include "hotel/rooms/RoomManager.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/settings/GlobalGameSettings.h"
#include "support/Frames.h"
#include "support/SavedGame.h"
#include "support/Usd.h"

namespace Orvanstead {
namespace {

using Progress = Facade_GameProgress;
using Settings = GlobalGameSettings;

/// A change of money as the game works it out, and the same worked out here in whole cents.
struct Transaction {
    // Costs are negative here and in the cents beside it, so both tallies simply add.
    Money amount;
    std::int64_t cents;
};

/// Every kind of gain and spending a hotel has, at every price that play can set.
std::vector<Transaction> EveryKindOfTransaction() {
    std::vector<Transaction> table;
    for (int level = 1; level <= Settings::MAX_ROOM_LEVEL; ++level) {
        const std::int64_t highest = Settings::GetRoomMaxPrice(level).InCents();
        for (std::int64_t cents = Settings::GetRoomMinPrice(level).InCents(); cents <= highest; cents += 50) {
            for (const int guests : {1, 2, 3}) {
                for (const bool isShortStay : {true, false}) {
                    for (const ERoomState state : {ERoomState::Clean, ERoomState::Dirty}) {
                        // A long stay costs ten short ones: 10.00 for two guests is 2000 or 20000
                        // cents.
                        const std::int64_t full = cents * guests * (isShortStay ? 1 : 10);
                        const RoomBill bill{Money::Cents(cents), guests, isShortStay, state};
                        // Multiplies before dividing, as 4 / 10 in integers would be 0. A full
                        // 2000 gives 800 for a dirty room.
                        table.push_back({bill.Total(), state == ERoomState::Dirty ? full * 4 / 10 : full});
                    }
                }
            }
            // The tip that the guests of such a room may leave.
            table.push_back({Money::Cents(cents).Times(Settings::RoomTipRate), cents / 10});
        }
        table.push_back({-(level * RoomManager::ROOM_UPGRADE_ROOT_PRICE), -level * 5000});
    }
    for (int room = 103; room <= 140; ++room) {
        // Integer division gives the two rooms of a pair one price: 103 and 104 both come to 2 *
        // 3000 = 6000, 105 to 9000.
        table.push_back({-Settings::GetRoomExpandPrice(room), -((room - 101) / 2 + 1) * 3000});
        table.push_back({Settings::CleaningTrashBonusMoney, 10});
    }
    table.push_back({-RoomManager::RESTROOM_EXPAND_ROOT_PRICE, -5000});
    table.push_back({-(2 * RoomManager::VENDING_MACHINE_EXPAND_ROOT_PRICE), -20000});
    table.push_back({Settings::HOTEL_TRASH_CLEAN_BONUS_MONEY, 5000});
    return table;
}

TEST(MoneyBooks, AMixOfEveryKindOfTransactionAddsUpToTheCentFromAnyBalance) {
    const std::vector<Transaction> table = EveryKindOfTransaction();
    // The sizes matter. At 131,072.07 a 32-bit float moves in steps of 1/64, coarser than a cent,
    // and the last balance in cents is beyond a 32-bit integer.
    for (const std::int64_t startCents : {0LL, 13'107'207LL, 100'000'003LL, 9'999'900'055LL}) {
        Testing::LoadSavedGame();
        Facade_Inventory::SetMoney(Money::Cents(startCents));
        Progress::SetGameDay(2);
        // The day's books are emptied after the opening balance is set, so that they hold just
        // what the table and the takings add.
        Progress::SetDayIncome(2, {});
        Progress::SetDaySpending(2, {});
        std::int64_t expected = startCents;
        for (const auto& [amount, cents] : table) {
            Facade_Inventory::SetMoney(Facade_Inventory::Money() + amount);
            expected += cents;
        }

        // What the machines take in is booked on them first, and reaches the money when it is collected.
        std::int64_t takings = 0;
        for (std::int64_t cents = Settings::RestroomPriceMin.InCents(); cents <= Settings::RestroomPriceMax.InCents();
             cents += 50) {
            Progress::SetRestroomPrice(1, Money::Cents(cents));
            // Adds the price up seven times instead of multiplying it, so that an error in a
            // single addition would grow.
            for (int use = 0; use < 7; ++use) Progress::AddRestroomIncome(1, Progress::GetRestroomPrice(1));
            takings += 7 * cents;
        }
        Facade_Inventory::SetMoney(Facade_Inventory::Money() + Progress::GetRestroomInfo(1)->Income);
        // Emptied once collected, or the same takings could be counted again.
        Progress::SetRestroomIncome(1, {});
        expected += takings;

        SCOPED_TRACE(startCents);
        EXPECT_EQ(Facade_Inventory::Money().InCents(), expected);
        // Spending is booked as a negative sum, so adding it to the income gives the net change.
        EXPECT_EQ(Progress::GetDayIncome(2) + Progress::GetDaySpending(2), Money::Cents(expected - startCents));
        // Frames pass before the reload, which has to find the new balance in the saved game.
        Testing::RunFrames();
        Testing::LoadSavedGame();
        EXPECT_EQ(Facade_Inventory::Money().InCents(), expected) << "after a restart";
    }
}

}
}
