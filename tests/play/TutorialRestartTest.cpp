/*
 * Starts a game at each tutorial step from 0 to 11, checks that the step and its guide message are
 * there, and lets the autoplayer go on until the tutorial is done, at most five days later.
 */
#include <algorithm>

#include "play/PlayTest.h"
#include "state/facades/Facade_GameProgress.h"

namespace Orvanstead::Drive {
namespace {

class TutorialLong : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(TutorialLong, ARestartAtAnyStepResumesThereAndLeadsToTheEnd) {
    using enum EFirstTutorialType;
    const auto step = static_cast<EFirstTutorialType>(GetParam());
    // The hotel has to match the step: at ExpandRestroom itself there are four rooms already but
    // no restroom yet, hence >= for the one and > for the other.
    StartFrom({.rooms = step >= ExpandRestroom ? 4 : 1,
               .roomState = step == CleanGuestRoom ? ERoomState::Dirty : ERoomState::Clean,
               .machines = step > ExpandVendingMachine ? 1 : 0,
               .hasRestroom = step > ExpandRestroom,
               .tutorial = step});
    EXPECT_EQ(Facade_GameProgress::FirstTutorialState(), GetParam());
    const bool onlyWaits =
        step == WaitCleaning || step == WaitingVendingMachineUnavailable || step == WaitingRestroomUnavailable;
    EXPECT_EQ(std::ranges::count(Sight::Texts(), "TMP_GuideMessage", &Sight::Shown::name), onlyWaits ? 0 : 1);

    Autoplayer player(*driver);
    const int lastDay = Facade_GameProgress::GameDay() + 5;
    while (Facade_GameProgress::FirstTutorialState() != static_cast<int>(Done)) {
        ASSERT_LE(Facade_GameProgress::GameDay(), lastDay);
        player.PlayOneTurn();
    }
}

INSTANTIATE_TEST_SUITE_P(, TutorialLong, testing::Range(0, 12));

}
}
