#include "drive/autoplay/Habits.h"
#include "platform/core/Time.h"
#include "platform/system/Screen.h"
#include "play/PlayTest.h"
#include "play/support/RandomFingers.h"
#include "player/PlayerUnit.h"
#include "player/interaction/InteractableTeleportable.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

bool IsDeskConsistent() {
    if (!Main::Instance() || !TheHotel().IsInitialized()) return false;
    const bool isAtDesk = TheHotel().InteractableCounter()->IsInteracting();
    return TheHotel().PlayerUnit()->IsFrozen() == isAtDesk && !Sight::FindControl("BTN_Shop") == isAtDesk;
}

/// Run with --gtest_random_seed=N to try other fingers.
class Abuse : public PlayTest {
protected:
    /// From a new game, or from the hotel given.
    void PlayADayAndAnother(const std::optional<PreparedHotel>& hotel = {}) try {
        hotel ? StartFrom(*hotel, {.seed = seed}) : Start({.seed = seed});
        RandomFingers fingers(*driver, seed);
        const int day = Facade_GameProgress::GameDay();
        const Money worthBefore = HotelWorth();
        while (Facade_GameProgress::GameDay() == day) {
            for (int bout = 0; bout < 4; ++bout) {
                fingers.PlayFor(BOUT_SECONDS);
                fingers.LetGo();
                Expect(*driver, "the desk, the player and the shop's button to agree", IsDeskConsistent);
            }
            Screen::SetSize(1280, 720);
            TakeOver(fingers);
        }
        const Money spent = -Facade_GameProgress::GetDaySpending(day) - Facade_GameProgress::GetDaySpending(day + 1);
        EXPECT_EQ(spent, HotelWorth() - worthBefore) << "each purchase is paid for once";
        EXPECT_GT(Autoplayer(*driver).Play(1).checkins, 0);
    } catch (const Failure& failure) {
        std::string buttons;
        for (const Sight::Shown& button : Sight::Buttons()) buttons += " " + button.name;
        FAIL() << failure.what() << " at frame " << Time::FrameCount() << ", with" << buttons;
    }

    /// The night's reload would hide a lock, so a sensible player must be able to go on at any time. The
    /// autoplayer knows only the guests' ways, and may first have to blunder out of a nook behind the furniture.
    void TakeOver(RandomFingers& fingers) {
        for (int triesLeft = 50;; --triesLeft) {
            try {
                Autoplayer player(*driver);
                player.PlayOneTurn();
                return player.PlayOneTurn();
            } catch (const Failure&) {
                if (triesLeft == 0) throw;
                fingers.Wander();
            }
        }
    }

    static constexpr double BOUT_SECONDS = 15;
    const std::uint64_t seed = GTEST_FLAG_GET(random_seed);
};

TEST_F(Abuse, RandomFingersCannotLockANewGame) { PlayADayAndAnother(); }

TEST_F(Abuse, RandomFingersCannotLockAGrownHotel) {
    PlayADayAndAnother(PreparedHotel{.rooms = 7, .lobbyTrash = 4, .money = Usd(1500), .energy = 60});
}

}
}
