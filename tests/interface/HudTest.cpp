/*
 * Drives the lobby's top bar, the end-of-day summary and the money counter through stored progress
 * and inventory, then reads the labels back by name. Tests set the stored values they depend on
 * before building the widgets, let simulated time pass, and compare both the text and what was
 * stored. The waits matter, since labels count up or hold back for flying icons before they reach
 * their final value. A plain table test of shortened amounts closes the set.
 */
#include "interface/currency/CurrencyEffector.h"
#include "interface/currency/CurrencyHelper.h"
#include "interface/currency/CurrencyParticle.h"
#include "interface/currency/MoneyHUD.h"
#include "interface/hud/LobbyView.h"
#include "interface/popups/daysummary/PopupDaySummary.h"
#include "support/InterfaceTest.h"
#include "support/Usd.h"

namespace Orvanstead {
namespace {

using namespace Testing;
using Progress = Facade_GameProgress;

class Hud : public InterfaceTest {
protected:
    // The strings given to Make are the names by which Text, Find, Click and IsShown reach the
    // widgets later.
    void StartTopBar() {
        screen
            ->Add<LobbyView>({.widgets = {.BTN_Cleanliness = Make<Button>("cleanliness"),
                                          .BTN_EndDay = Make<Button>("end"),
                                          .IMG_EXPFill = Make<Image>("fill"),
                                          .TMP_GameMinute = Make<Label>("clock"),
                                          .TMP_Level = Make<Label>("level")}})
            .Init({});
    }

    void AddMoneyCounter() {
        const Template<CurrencyParticle> coin("Coin", [](Object& root) { root.Add<CurrencyParticle>({}); });
        auto& fx = Make<Image>()->GetObject().Add<CurrencyEffector>({.particleCount = 4,
                                                                     .particleOrigin = coin,
                                                                     .spread_CenterPoint = RectOf(Make<Image>()),
                                                                     .absorb_CenterPoint = RectOf(Make<Image>())});
        // Counts the icons that reach the counter, so that a test can tell finished flights from
        // cancelled ones.
        fx.OnAbsorbParticle.Add([this] { ++landings; });
        screen->Add<MoneyHUD>({.counter = {.fx = fx, .valueTMP = Make<Label>("money")}});
        RunFrames();
    }

    int landings = 0;
};

TEST_F(Hud, OneGainRaisesSeveralLevelsAndKeepsTheRest) {
    StartTopBar();
    EXPECT_FALSE(IsShown("cleanliness"));
    // One gain of 300 climbs to level 3 and leaves 50 over, so the levels below it took 250
    // together.
    Progress::AddUserExp(300);
    EXPECT_EQ(Text("level"), "Level 3");
    EXPECT_FLOAT_EQ(Find<RectTransform>("fill")->Size().x, 25);
    EXPECT_EQ(LobbyView::CalcCurExp(Progress::UserExp()), 50);
    EXPECT_TRUE(IsShown("cleanliness"));
}

TEST_F(Hud, TheClockStoresFullHoursAndClosesAtNight) {
    // 21:40 is minute 1300. The label moves on to 21:50 while the stored minute stays at 1300, and
    // storage catches up at the full hour, 1320. The clock then holds at 22:00 and the end button
    // appears.
    Progress::SetGameMinute(21 * 60 + 40);
    StartTopBar();
    RunSeconds(4.5);
    EXPECT_EQ(Text("clock"), "21:50");
    EXPECT_EQ(Progress::GameMinute(), 1300);
    EXPECT_FALSE(IsShown("end"));
    RunSeconds(12);
    EXPECT_EQ(Text("clock"), "22:00");
    EXPECT_EQ(Progress::GameMinute(), 1320);
    EXPECT_TRUE(IsShown("end"));
}

TEST_F(Hud, TheSummaryCountsUpAndConfirmingItStartsOneNewDay) {
    Templates::Register("UI/Popups/PopupDaySummary", [this](Object& root) {
        root.Add<PopupBehaviour_DaySummary>({.frame = Frame(root),
                                             .TMP_TotalSpending = Make<Label>("spending"),
                                             .TMP_TotalRevenue = Make<Label>("revenue"),
                                             .TMP_Tax = Make<Label>("tax"),
                                             .TMP_Balance = Make<Label>("balance"),
                                             .BTN_Confirm = Make<Button>("confirm")});
    });
    Progress::SetDayIncome(1, Usd(100));
    Progress::SetDaySpending(1, Usd(-30));
    Progress::SetHotelTrashCnt(0);
    Progress::SetRoomState(101, ERoomState::Occupied);
    Progress::SetGameMinute(1320);
    // Taken before the day is closed, because the gain is checked relative to whatever the purse
    // held.
    const Money money = Facade_Inventory::Money();
    StartTopBar();
    Click("end");
    RunSeconds(3.1);
    // Revenue of 110 less 10 tax gives the 100 stored as income, and 30 spending leaves 70. The
    // balance shown is 50 above that, and 50 is also what confirming adds to the purse.
    EXPECT_EQ(Text("revenue") + Text("tax") + Text("spending"), "+$110.00-$10.00-$30.00");
    EXPECT_EQ(Text("balance"), "+$120.00");

    Click("confirm");
    // A second click must change nothing: the day would otherwise become 3, or the purse would
    // gain more than 50.
    Click("confirm");
    EXPECT_EQ(Progress::GameDay(), 2);
    EXPECT_EQ(Progress::GameMinute(), 360);
    EXPECT_EQ(Progress::GetRoomState(101), ERoomState::Dirty);
    EXPECT_EQ(Facade_Inventory::Money(), money + Usd(50));
    EXPECT_EQ(Progress::GetDayIncome(2), Usd(0));
}

TEST_F(Hud, MoneyWaitsForItsIconsAndOverlappingChangesEndExactly) {
    Facade_Inventory::SetMoney(Usd(100));
    AddMoneyCounter();
    Facade_Inventory::SetMoney(Usd(110));
    RunSeconds(0.4);
    // The icons are still on their way at 0.4 seconds, so the old amount has to stand. The next
    // change then arrives while the first is unfinished.
    EXPECT_EQ(Text("money"), "100.00");
    Facade_Inventory::SetMoney(Usd(105.27));
    RunSeconds(2);
    EXPECT_EQ(Text("money"), "105.27");
    // Twelve landings for the two changes together show that the later one does not throw away the
    // icons of the earlier.
    EXPECT_EQ(landings, 8 + 4);
}

TEST_F(Hud, ASkippedRefreshEndsEveryCount) {
    AddMoneyCounter();
    Facade_Inventory::SetMoney(Usd(500));
    RunSeconds(0.2);
    // The amount passed in wins over the 500 in the inventory. Skipping also drops the icons in
    // flight, hence no landings, and the half cent in 12.345 goes to the even cent, 12.34.
    MoneyHUD::GetFocusedHUD<MoneyHUD>()->Refresh(Usd(12.345), true);
    RunSeconds(2);
    EXPECT_EQ(Text("money"), "12.34");
    EXPECT_EQ(landings, 0);
}

TEST_F(Hud, MoneyIsShownToTheCentAtAnyBalanceAndADebtAsItIs) {
    Facade_Inventory::SetMoney(Usd(-5));
    AddMoneyCounter();
    EXPECT_EQ(Text("money"), "-5.00");
    // A float could not hold this amount to the cent, as its neighbouring values are 8 apart near
    // a hundred million.
    Facade_Inventory::SetMoney(Usd(99'999'999.95));
    RunSeconds(2);
    EXPECT_EQ(Text("money"), "99999999.95");
    // The whole part is zero here, so the minus sign must not be taken from it alone.
    Facade_Inventory::SetMoney(Usd(-0.05));
    RunSeconds(2);
    EXPECT_EQ(Text("money"), "-0.05");
}

TEST(CurrencyHelper, ShortensThousandsAndMillions) {
    // Two decimals are kept below ten thousand, one below a hundred thousand and none from there
    // on. 9999 rounds up to 10.00K, but 999999 is cut to 999K instead of turning into 1000K.
    const std::pair<int, const char*> cases[] = {{999, "999"},       {1000, "1.00K"},  {9999, "10.00K"},
                                                 {12345, "12.3K"},   {999999, "999K"}, {1500000, "1.50M"},
                                                 {123456789, "123M"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(CurrencyHelper::ToCurrencyStr(amount), text);
}

}
}
