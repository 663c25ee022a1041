/*
 * Takes popups through showing, hiding, layering and destruction, with a small view and data type
 * that record each hook as it runs. Templates are registered first, since a popup builds its
 * objects from the template under its type's name. Showing and hiding take animation time, so a
 * test runs seconds forward to reach the end of a step, or leaves that out to catch a popup
 * halfway. The order of the recorded calls is the main thing compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/core/Format.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFader.h"
#include "state/popups/PopupBase.h"
#include "state/popups/PopupManager.h"
#include "state/popups/PopupManagerBehaviour.h"
#include "state/popups/RenderInfo.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace Orvanstead {
namespace {

using namespace Testing;
using testing::ElementsAre;

constexpr float ANIMATION_SECONDS = 0.2F;

struct TestView : PopupBehaviourBase {
    enum class EEvent { Click_Close };

    using PopupBehaviourBase::PopupBehaviourBase;
    // A click becomes this event, which reaches the popup's OnEvent and from there the close
    // handling.
    void OnInit() override { BindButton(GetObject().Get<Button>(), EEvent::Click_Close); }
};

// A callback kept in the popup's data, apart from those passed to Show. It runs before them.
struct TestData : PopupData<TestData> {
    Action<> OnHide;
};

struct TestPopup : PopupBase<TestView, TestData> {
    void OnRefresh() override { calls.emplace_back("refresh"); }
    void OnShow() override { calls.emplace_back("shown"); }
    void OnEvent(EEvent /*eventType*/, const Boxed& /*param*/) override { OnClickCloseBtn(); }

    Object& Root() const { return Behaviour()->GetObject(); }
    int Order() const { return Root().Get<Canvas>()->SortingOrder(); }
    Action<> Note(const char* call) {
        return {this, [this, call] { calls.emplace_back(call); }};
    }

    // Belongs to the popup and not to its view, so it still holds the earlier calls after the view
    // has been destroyed and built again.
    std::vector<std::string> calls;
};

struct First : TestPopup {};
struct Second : TestPopup {};
struct Missing : TestPopup {};
struct Locked : TestPopup {
    // Keeps the popup at 9200 however many others are shown before or after it.
    void OnInit() override { SetLockedOrder(9200); }
};

void TestRecipe(Object& root) {
    Canvas& canvas = Canvas::OnScreen(root);
    // The inner canvas is made at order 2 and handed over in the frame, so it moves along with its
    // popup: at 200 it sits at 202.
    const RenderInfoGroup inner{{std::make_shared<RenderInfo_Canvas>(Canvas::OnScreen(root.AddChild("Inner"), 2))}};
    root.Add<Button>();
    root.Add<TestView>(PopupFrame{canvas, root.Add<GroupFader>(), inner},
                       AppearAnim_Animator({root.Add<Animator>(), "IsShow", ANIMATION_SECONDS, ANIMATION_SECONDS}));
}

struct Popups : testing::Test {
    void SetUp() override {
        Templates::Register("UI/PopupManager",
                            [](Object& root) { root.Add<PopupManagerBehaviour>({Canvas::OnScreen(root)}); });
        // Missing is left out on purpose; its test relies on there being no template for it.
        for (const char* name : {"First", "Second", "Locked"})
            Templates::Register(Format("UI/Popups/{0}", name), TestRecipe);
        first = PopupManager::GetPopup<First>();
    }

    // 0.05 seconds more than the animation takes, so that its end has surely been handled.
    static void PlayOut() { RunSeconds(ANIMATION_SECONDS + 0.05); }

    Ref<First> first;
};

TEST_F(Popups, ShowAndHideRunTheirCallbacksOnceAndInOrder) {
    first->Data().OnHide = first->Note("data");
    first->Show(first->Note("on show"), first->Note("on hide"));
    EXPECT_TRUE(first->Root().Get<Animator>()->GetBool("IsShow"));
    PlayOut();
    // The popup is already showing, so there is no second refresh or "shown", but the new hide
    // callback joins the earlier one.
    first->Show({}, first->Note("on hide too"));
    first->Hide();
    // A second Hide during the animation changes nothing, so no callback runs twice.
    first->Hide();
    EXPECT_TRUE(first->IsHiding());
    EXPECT_FALSE(first->Behaviour()->Interactable());
    PlayOut();

    EXPECT_FALSE(first->IsShowing());
    EXPECT_FALSE(first->Root().IsActiveSelf());
    EXPECT_THAT(first->calls, ElementsAre("refresh", "shown", "on show", "data", "on hide", "on hide too"));
}

TEST_F(Popups, TheyLayerInShowOrderUnlessLocked) {
    const auto locked = PopupManager::GetPopup<Locked>();
    const auto second = PopupManager::GetPopup<Second>();
    first->Show();
    locked->Show();
    second->Show();
    // Unlocked popups step up by 100 in the order they are shown. The locked one uses up no step,
    // so second gets 200 although it came third.
    EXPECT_EQ(std::tuple(first->Order(), locked->Order(), second->Order()), std::tuple(100, 9200, 200));
    EXPECT_EQ(second->Root().Find("Inner")->Get<Canvas>()->SortingOrder(), 202);

    // The argument lists the popups to keep.
    PopupManager::HideAll({second});
    PlayOut();
    // With first gone, second moves down to the lowest step.
    EXPECT_EQ(second->Order(), 100);
    EXPECT_THAT(first->calls, ElementsAre("refresh")) << "hidden while it appeared";
}

TEST_F(Popups, TheCloseButtonActsOnceAndWaitsForTheAnimationTwice) {
    first->Show({}, first->Note("on hide"));
    PlayOut();
    first->Root().Get<Button>()->OnClick();
    PlayOut();
    // Hide is over within one PlayOut, but a close by button still shows after one: it waits out
    // one animation before the hiding one starts.
    EXPECT_TRUE(first->IsShowing());
    // Clicked again during that wait. "on hide" still comes once.
    first->Root().Get<Button>()->OnClick();
    PlayOut();
    EXPECT_THAT(first->calls, ElementsAre("refresh", "shown", "on hide"));
}

TEST_F(Popups, AHideCallbackMayShowAgainAndAStaleTimerDoesNotCloseThat) {
    first->Show();
    // Starts a one-second timer that is still running when Hide ends this showing. It must not
    // close the one that follows.
    first->CallHide(1);
    first->Hide();
    // Runs once the popup is hidden and shows it again from within the callback, so hiding must be
    // complete by then.
    first->WhenHidden([popup = first] { popup->Show({}, popup->Note("next hide")); });
    // Long enough for the hiding, the second appearance and the old timer to pass.
    RunSeconds(3);
    EXPECT_TRUE(first->IsShowing() && first->Root().IsActiveSelf() && !first->IsHiding());
    // The first showing was hidden before it had fully appeared, so there is one "shown" for two
    // refreshes.
    EXPECT_THAT(first->calls, ElementsAre("refresh", "refresh", "shown"));

    first->Hide();
    PlayOut();
    EXPECT_EQ(first->calls.back(), "next hide");
}

TEST_F(Popups, APopupMayReleaseTheManagerWhileOthersAreHiding) {
    const auto second = PopupManager::GetPopup<Second>();
    // Releases the manager from inside a hide callback, while second is still in the middle of
    // hiding.
    first->Data().OnHide = PopupManager::TryRelease;
    second->Show();
    first->Show();
    PopupManager::HideAll();
    PlayOut();
    // The release destroys the popups, so both references turn false.
    EXPECT_FALSE(first || second);
    EXPECT_TRUE(World::FindAll<PopupManagerBehaviour>().empty());
    EXPECT_EQ(Log::ErrorCount(), 0);
    // Asking again builds a new manager and a new popup that has not been shown yet.
    EXPECT_EQ(PopupManager::GetPopup<First>()->PopupStatus(), EPopupStatus::Initialized);
}

TEST_F(Popups, DestroyingAShowingOneHidesItFirst) {
    first->Show({}, first->Note("on hide"));
    PopupManager::DestroyAll();
    PlayOut();
    // The popup object outlives its view. The next Show builds a new one, which starts at the
    // lowest order again.
    EXPECT_FALSE(first->Behaviour());
    first->Show();
    EXPECT_EQ(first->Order(), 100);
    // "on hide" runs although the popup was destroyed before it had appeared. It does not run for
    // the second showing, which was given no callback.
    EXPECT_THAT(first->calls, ElementsAre("refresh", "on hide", "refresh"));
}

TEST_F(Popups, WithoutATemplateNothingShows) {
    LogCapture log;
    const auto missing = PopupManager::GetPopup<Missing>();
    missing->Show();
    EXPECT_FALSE(missing->IsShowing());
    EXPECT_THAT(log.others, ElementsAre("[Missing - CreateHierarchy] Origin UI(UI/Popups/Missing) is not exist !"));
}

}
}
