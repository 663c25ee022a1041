/*
 * Checks the toast and the loading cover through their static calls, reading the fade alpha of
 * their views and the callbacks they run. Note appends one letter per call to `calls`, so that
 * string records which callbacks ran and in what order.
 */
#include <gtest/gtest.h>

#include "content/screens/Overlays.h"
#include "interface/overlays/SimpleLoading.h"
#include "interface/overlays/SimpleLoadingView.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "interface/overlays/SimpleToastMessageView.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "state/scene/Next.h"
#include "support/Frames.h"

namespace Orvanstead::Content {
namespace {

using namespace Testing;

struct Overlays : testing::Test {
    void SetUp() override { RegisterOverlays(); }

    template <class View>
    static Object& RootOf() {
        return World::Find<View>()->GetObject();
    }
    template <class View>
    static float AlphaOf() {
        // Searching inactive objects too lets the alpha be read while the overlay is hidden.
        return RootOf<View>().template GetInChildren<GroupFader>(Search::IncludeInactive)->Alpha();
    }
    Action<> Note(char call) {
        return [this, call] { calls += call; };
    }

    std::string calls;
};

TEST_F(Overlays, ANewToastReplacesTheOldOneAndItsCallback) {
    SimpleToastMessage::Show("", Note('0'));
    EXPECT_FALSE(World::Find<SimpleToastMessageView>());
    SimpleToastMessage::Show("First", Note('1'));
    RunSeconds(1);
    EXPECT_EQ(AlphaOf<SimpleToastMessageView>(), 1);

    SimpleToastMessage::Show("Second", Note('2'));
    EXPECT_EQ(AlphaOf<SimpleToastMessageView>(), 0);
    // The first toast was shown 3.4 seconds ago by the end of this wait, and its '1' is still
    // missing: being replaced cancelled it. The second calls back between 2.4 and 2.6 seconds
    // after its own start.
    RunSeconds(2.4);
    EXPECT_EQ(calls, "");
    RunSeconds(0.2);
    EXPECT_EQ(calls, "2");
    EXPECT_EQ(AlphaOf<SimpleToastMessageView>(), 0);
}

TEST_F(Overlays, TheCoverTurnsRoundAndOwesNoCallback) {
    SimpleLoading::HideFullOfScreen(Note('a'));
    SimpleLoading::ShowPartsOfScreen();
    SimpleLoading::ShowFullOfScreen(Note('c'));
    SimpleLoading::ShowFullOfScreen(Note('b'));
    EXPECT_FALSE(SimpleLoading::IsVisiblePartsOfScreen());
    RunFrames(6);
    SimpleLoading::HideFullOfScreen(Note('d'));
    // The 'b' comes before the 'c' although 'c' was asked for first. By now the three earlier
    // callbacks have run, while 'd' waits for its fade.
    EXPECT_EQ(calls, "abc");
    // Turning round starts from the alpha reached in six frames, without a jump to 0 or 1.
    EXPECT_NEAR(AlphaOf<SimpleLoadingView>(), 0.4, 0.01);

    RunSeconds(0.3);
    EXPECT_EQ(calls, "abcd");
    EXPECT_FALSE(RootOf<SimpleLoadingView>().GetInChildren<Image>());
}

TEST_F(Overlays, BothSurviveTheHopAndLieAboveEveryPopup) {
    Scenes::Register("Main", [](Object&) {});
    SimpleToastMessage::Show("Good night", Note('t'));
    SimpleLoading::ShowFullOfScreen([] { Next::Load(ESceneType::Main); });
    ASSERT_TRUE(RunUntil("the next scene", 10, [] { return Scenes::ActiveName() == "Next"; }));
    RunFrames();
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_EQ(AlphaOf<SimpleLoadingView>(), 1);
    // The toast was shown before the scene change, and its callback still arrives after it.
    EXPECT_TRUE(RunUntil("the call", 10, [this] { return calls == "t"; }));

    constexpr int HIGHEST_POPUP_ORDER = 10000;
    EXPECT_GT(RootOf<SimpleLoadingView>().Get<Canvas>()->SortingOrder(), HIGHEST_POPUP_ORDER);
    EXPECT_GT(RootOf<SimpleToastMessageView>().Get<Canvas>()->SortingOrder(), HIGHEST_POPUP_ORDER);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}
}
