/*
 * Checks that room bills, cash and change come out exact to the cent, that typed numbers turn into
 * the right amounts, and that the way of paying varies. The bill test walks through the prices of
 * each level and hands every combination to ExpectExact, which redoes the sums in integers. The
 * small helpers turn cents into text and text into money, the path a typed entry takes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "hotel/desk/RoomBill.h"
#include "hotel/guests/states/PayingState.h"
#include "platform/core/Format.h"
#include "state/settings/GlobalGameSettings.h"
#include "support/Usd.h"

namespace Orvanstead {

namespace {

std::string Shown(Money amount) { return Format("{0:F2}", amount); }
// Works on integers so that no rounding can creep in: 1005 becomes 10.05, with the remainder
// padded to two digits. Meant for amounts of zero or more.
std::string ShownCents(int cents) { return Format("{0}.{1:D2}", cents / 100, cents % 100); }
/// As the card panel reads what is typed.
Money Entered(int cents) { return Money::FromReal(*Parse<double>(ShownCents(cents))); }

/// Against the same sums in whole cents.
void ExpectExact(const RoomBill& bill, int priceCents) {
    SCOPED_TRACE(Format("${0} x{1}, short: {2}, state: {3}", bill.roomPrice, bill.guestCnt, bill.isShortStay,
                        static_cast<int>(bill.roomState)));
    // The amount must look right, equal what a player would type, and equal the whole cents. A
    // hidden fraction of a cent could pass the first check alone.
    const auto expectOnly = [](Money amount, int cents) {
        EXPECT_EQ(Shown(amount), ShownCents(cents));
        EXPECT_EQ(amount, Entered(cents));
        EXPECT_EQ(amount, Money::Cents(cents));
    };
    const int full = priceCents * bill.guestCnt * (bill.isShortStay ? 1 : 10);
    const int total = bill.roomState == ERoomState::Dirty ? full * 4 / 10 : full;
    expectOnly(bill.Total(), total);
    // Cash is handed over for the undiscounted price plus the extra. For a dirty room at 1000 with
    // 137 extra, 1137 is given, 400 is due and 737 goes back.
    for (const int extra : {100, 101, 137, 255, 399, 400}) {
        const Money given = bill.CashGiven(Entered(extra).ToReal());
        expectOnly(given, full + extra);
        expectOnly(bill.Change(given), full + extra - total);
    }
}

TEST(RoomBill, IsExactForEveryPriceStepPartyStayAndState) {
    for (int level = 1; level <= GlobalGameSettings::MAX_ROOM_LEVEL; ++level) {
        const auto highest = static_cast<int>(GlobalGameSettings::GetRoomMaxPrice(level).InCents());
        for (auto cents = static_cast<int>(GlobalGameSettings::GetRoomMinPrice(level).InCents()); cents <= highest;
             cents += 50) {
            for (const int guests : {1, 2, 3}) {
                for (const bool isShortStay : {true, false}) {
                    ExpectExact({Entered(cents), guests, isShortStay, ERoomState::Clean}, cents);
                    ExpectExact({Entered(cents), guests, isShortStay, ERoomState::Dirty}, cents);
                }
            }
        }
    }
}

TEST(RoomBill, RoundsAnEntryToTheCentAndRefusesWhatIsNoAmount) {
    using Limits = std::numeric_limits<double>;
    EXPECT_EQ(Money::FromReal(239.999), Money::Dollars(240));
    // 0.125 is exact in binary and so a true tie between 12 and 13.
    EXPECT_EQ(Money::FromReal(0.125), Money::Cents(12)) << "halves go to the even cent";
    EXPECT_EQ(Money::FromReal(0.135), Money::Cents(14));
    // The last entry lies just above the half cent and must become 240.01, not 240.00. The others
    // are too large, not a number or negative.
    for (const double entry : {Limits::max(), Limits::infinity(), Limits::quiet_NaN(), -240.0, 240.005001}) {
        EXPECT_NE(Money::FromReal(entry), Money::Dollars(240)) << entry;
    }
}

TEST(PayingState, NeverDrawsOneWayOfPayingFourTimesInARow) {
    ECounterType last = ECounterType::None;
    int run = 0;
    int longest = 0;
    for (int i = 0; i < 500; ++i) {
        const ECounterType type = PayingState::DrawCounterType();
        // The exchange stores the new draw and returns the one before it, so draws A, A, B give
        // runs of 1, 2, 1.
        run = std::exchange(last, type) == type ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    // Asks for exactly 3: a fourth in a row fails, and so does a draw that never reaches three in
    // 500 tries.
    EXPECT_EQ(longest, 3);
}

}

}
