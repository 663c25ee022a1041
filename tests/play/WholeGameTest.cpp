/*
 * Lets the autoplayer run whole days of the game and checks the books each morning. PlayAudited
 * compares the money, the hotel's worth, the day's own records and the save file, so that an
 * amount lost or counted twice shows up in one of them. The long tests repeat this with several
 * seeds and screen shapes, follow the tutorial step by step, start from a long row of dirty rooms,
 * and compare the engine's object counts from morning to morning.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include "drive/Sight.h"
#include "drive/autoplay/Habits.h"
#include "hotel/rooms/Room.h"
#include "interface/currency/MoneyHUD.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "play/GuestWatch.h"
#include "play/PlayTest.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/saves/SaveReader.h"
#include "state/settings/GlobalGameSettings.h"
#include "support/SavedGame.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

using Progress = Facade_GameProgress;
using Settings = GlobalGameSettings;

constexpr int TUTORIAL_DONE = static_cast<int>(EFirstTutorialType::Done);
constexpr int TUTORIAL_STEPS = 12;

/// Leaves nothing for the next morning to lay out by chance: no mess, no tip and no trash.
void TidyUp(Driver& driver) {
    Tally tally;
    Housekeeping housekeeping(driver, tally);
    const auto isClean = [](const Ref<Room>& room) {
        return room->State() == ERoomState::Clean || room->State() == ERoomState::Locked;
    };
    const auto isDirty = [](const Ref<Room>& room) { return room->State() == ERoomState::Dirty; };
    // One deadline for the whole loop: each wait below gets only what is left of the 300 seconds.
    const double limit = Time::Now() + 300;
    while (!std::ranges::all_of(GuestRooms(), isClean)) {
        ASSERT_LT(Time::Now(), limit);
        // A round that cleans nothing means the rooms that are not clean still have guests in
        // them, so it waits until one turns dirty.
        if (!housekeeping.CleanRooms())
            Expect(driver, "a guest to leave a room", limit - Time::Now(),
                   [&] { return std::ranges::any_of(GuestRooms(), isDirty); });
    }
    housekeeping.CleanLobby();
}

/// What the counter shows, once it has counted, is what the save holds, to the cent.
void ExpectShownAsSaved(Driver& driver) {
    const Money money = Facade_Inventory::Money();
    const std::string shown = Format("{0:F2}", money);
    const Ref<MoneyHUD> counter = MoneyHUD::GetFocusedHUD<MoneyHUD>();
    ASSERT_TRUE(counter);
    Expect(driver, "the counter to show " + shown, 5, [&] { return Sight::HasLabel(counter->GetObject(), shown); });
    driver.Step(1);
    EXPECT_EQ(SaveReader::Read(Testing::ReadSave(Testing::INVENTORY_FILE)).Get("money", Money()), money);
}

/// Notes each step of the tutorial that is on the screen for at least a frame.
struct TutorialWatch final : Behaviour {
    void Update() override {
        // Only a change is noted, so frames at steps 0, 0, 1, 1 give the list 0, 1. A step that
        // comes and goes within one frame is missed.
        const int step = Progress::FirstTutorialState();
        if (steps.empty() || steps.back() != step) steps.push_back(step);
    }

    std::vector<int> steps;
};

class WholeGame : public PlayTest {
protected:
    /// Plays each day to its end, with every guest watched, and audits it the next morning.
    Tally PlayAudited(int days) {
        const GuestWatch& watch = GuestWatch::Begin();
        Autoplayer player(*driver);
        Tally tally;
        for (int i = 0; i < days; ++i) {
            const int day = Progress::GameDay();
            SCOPED_TRACE(testing::Message() << "day " << day);
            const Money money = Facade_Inventory::Money();
            const Money worth = HotelWorth();
            // The tally runs on over the days, and the exchange stores the new one while handing
            // back the old. With 5 check-ins after the first day and 11 after the second, the
            // second day had 6.
            const int checkinsBefore = std::exchange(tally, player.Play(1)).checkins;

            // The bonus is not part of the day's income, so it is added apart, and only if no
            // trash was left.
            const Money bonus = Progress::HotelTrashCnt() == 0 ? Settings::HOTEL_TRASH_CLEAN_BONUS_MONEY : Money();
            const Money spending = Progress::GetDaySpending(day);
            EXPECT_EQ(Progress::GameDay(), day + 1);
            // Spending is recorded as a negative sum. An income of 120, a spending of -50 and a
            // bonus of 5 must raise the money by 75, and the hotel's worth by 50.
            EXPECT_EQ(Facade_Inventory::Money() - money, Progress::GetDayIncome(day) + spending + bonus);
            EXPECT_EQ(-spending, HotelWorth() - worth);
            ExpectShownAsSaved(*driver);
            EXPECT_GT(tally.checkins, checkinsBefore);
            EXPECT_GE(Progress::GetDayCustomer(day), tally.checkins - checkinsBefore);
        }
        EXPECT_GT(watch.GuestsSeen(), tally.checkins);
        return tally;
    }
};

TEST_F(WholeGame, TheFirstTwoDays) {
    Start();
    const Tally tally = PlayAudited(2);
    EXPECT_GT(tally.cleaned, 0);
    EXPECT_GT(tally.refills, 0);
    EXPECT_GT(tally.purchases, 0);
}

class WholeGameLong : public WholeGame, public testing::WithParamInterface<Game::Options> {};

TEST_P(WholeGameLong, ANewGameGoesThroughEveryStepOfTheTutorialAndOnToDayEight) {
    Start(GetParam());
    Object& watcher = Object::Create("TutorialWatch");
    // The watcher has to outlive scene changes, or the list of steps would be lost with it and the
    // reference below would dangle.
    watcher.KeepAcrossLoads();
    const TutorialWatch& tutorial = watcher.Add<TutorialWatch>();

    PlayAudited(6);
    std::vector<int> everyStep(TUTORIAL_STEPS);
    std::iota(everyStep.begin(), everyStep.end(), 0);
    // The expected list is 0 to 11 in order and then Done, so a step skipped, repeated or out of
    // order fails.
    everyStep.push_back(TUTORIAL_DONE);
    EXPECT_EQ(tutorial.steps, everyStep);

    PlayAudited(1);
    // Six audited days and one more take a game that began on day 1 to day 8.
    EXPECT_EQ(Progress::GameDay(), 8);
    EXPECT_EQ(Progress::MaxVendingMachineID(), Settings::LOUNGE_VENDING_MACHINE_ID);
}

TEST_P(WholeGameLong, ALongRowIsPlayedLikeAShortOne) {
    StartFrom({.rooms = 31, .roomState = ERoomState::Dirty, .lobbyTrash = 10, .energy = 20}, GetParam());
    PlayAudited(2);
}

TEST_P(WholeGameLong, NothingPilesUpFromOneMorningToTheNext) {
    StartFrom({.rooms = 6}, GetParam());
    // Without growth the hotel stays the same size, so the counts of one morning can be compared
    // with those of another.
    Autoplayer player(*driver, Autoplayer::Growth::None);
    const auto nextMorning = [&] {
        while (!IsClosingTime()) player.PlayOneTurn();
        // Tidying comes before the day ends, since leftovers would add objects to the next morning
        // and hide a real leak.
        TidyUp(*driver);
        player.EndDay();
        const Driver::Stats stats = driver->ReadStats();
        return std::array{stats.objects, stats.routines, stats.handlers};
    };
    const auto first = nextMorning();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(nextMorning(), first) << "objects, routines, handlers";
}

INSTANTIATE_TEST_SUITE_P(, WholeGameLong,
                         testing::Values(Game::Options{.seed = 1}, Game::Options{.seed = 4},
                                         Game::Options{.width = 720, .height = 1280, .seed = 2}),
                         [](const auto& info) {
                             // The names have to be unique: 720 by 1280 with seed 2 becomes
                             // UprightSeed2, so two entries of the same orientation need different
                             // seeds.
                             return (info.param.width < info.param.height ? "UprightSeed" : "SidewaysSeed") +
                                    std::to_string(info.param.seed);
                         });

}
}
