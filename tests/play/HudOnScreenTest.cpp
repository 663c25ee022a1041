/*
 * Checks that the HUD, toasts, notices, tutorial banner and guide stay readable, touchable and out
 * of each other's way. The layout tests resize the screen, let two frames pass and then measure
 * the rectangles of what is shown. The others set off a notice, a tutorial step or a popup and
 * watch its text come and go, or check which touches the interface takes and which reach the
 * hotel.
 */
#include <algorithm>

#include "content/screens/Kit.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "interface/popups/completenotice/PopupBehaviour_CompleteNotice.h"
#include "interface/popups/frontdeskpage/PopupFrontDeskPage.h"
#include "interface/popups/guide/PopupGuideInteraction.h"
#include "interface/popups/mininotice/PopupBehaviour_MiniNotice.h"
#include "platform/system/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyStick.h"
#include "play/PlayTest.h"
#include "play/support/OnScreen.h"
#include "player/PlayerUnit.h"
#include "state/Main.h"
#include "state/popups/PopupManager.h"
#include "state/tutorial/TutorialManager.h"
#include "support/Usd.h"

namespace Orvanstead::Drive {
namespace {

using Testing::OnScreen;

// Rectangles that only share an edge do not overlap: one that ends at x = 100 leaves room for
// another that begins there.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The HUD's shown labels and buttons.
std::vector<Sight::Shown> InHud(std::vector<Sight::Shown> things) { return Testing::Inside("Hud", std::move(things)); }

// Compares each pair once, as j stays below i. Two opposite corners are enough to show that a
// whole rectangle is on the screen.
void ExpectApartAndOnScreen(const std::vector<Sight::Shown>& things) {
    const Rect screen{Vec2(0), Screen::Size()};
    for (std::size_t i = 0; i < things.size(); ++i) {
        const Rect rect = OnScreen(*things[i].object);
        EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << things[i].name;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(rect, OnScreen(*things[j].object))) << things[i].name << " over " << things[j].name;
        }
    }
}

using HudOnScreen = PlayTest;

TEST_F(HudOnScreen, FullHudFitsEveryShapeOfAResizedWindow) {
    StartFrom({.rooms = 1,
               .spareLevels = 24,
               .machines = 0,
               .day = 128,
               .hour = 22,
               .money = Usd(1234567.5),
               .energy = 999,
               .tutorial = EFirstTutorialType::FrontDeskClick});
    // Moves the tutorial on to a step with a banner, so that the HUD is measured with it up.
    Main::Instance()->TutorialManager()->SetFirstTutorialState(EFirstTutorialType::ChargeVendingMachine_StorageRoom,
                                                               true);
    Expect(*driver, "the banner", [] { return Sight::HasText("Get supplies"); });
    // The loops below can check only what is shown. Without these three, a missing banner, sum or
    // button would pass unnoticed.
    ASSERT_TRUE(Sight::HasText("Get supplies"));
    ASSERT_TRUE(Sight::HasText("1234567.50"));
    ASSERT_TRUE(Sight::FindControl("BTN_EndDay"));

    // Wide, tall, nearly square and very long. Only the first pair needs its type written out,
    // since the others are converted to it.
    for (const auto& [width, height] : {std::pair{1280, 720}, {720, 1280}, {1024, 768}, {2340, 1080}}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        // The layout follows the new size as the next frame begins.
        driver->Step(2);
        for (const auto& text : InHud(Sight::Texts())) EXPECT_TRUE(text.object->Get<Label>()->Fits()) << text.text;
        for (const auto& button : InHud(Sight::Buttons())) {
            const Vec2 size = button.object->Get<RectTransform>()->Size();
            // The shorter side counts, because a long but thin button is still hard to hit.
            EXPECT_GE(std::min(size.x, size.y), Content::Kit::SMALLEST_TARGET) << button.name;
            // The button itself must receive a press at its centre, so nothing may lie over it
            // there.
            EXPECT_EQ(EventSystem::PressTargetAt(Sight::CentreOf(*button.object)), button.object) << button.name;
        }
        ExpectApartAndOnScreen(InHud(Sight::Texts()));
        ExpectApartAndOnScreen(InHud(Sight::Buttons()));
    }
}

TEST_F(HudOnScreen, ToastsAndNoticesKeepClearOfTheStatusBarInEveryShape) {
    Start();
    for (const auto& [width, height] : {std::pair{1280, 720}, {720, 1280}, {1024, 768}, {2340, 1080}}) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        driver->Step(2);
        // Kept in a variable because the iterator found next points into it.
        const auto texts = Sight::Texts();
        const auto day = std::ranges::find(texts, "TMP_GameDay", &Sight::Shown::name);
        ASSERT_NE(day, texts.end());
        // The bar is the parent of the day's label. It is measured again for each size, as it
        // moves with the layout.
        const Rect status = OnScreen(*day->object->Parent());

        // Two lines, the most that a toast has, through the whole of its rise and fall.
        SimpleToastMessage::Show("Guests stopped arriving.\nEnd the day!");
        Main::Instance()->ShowMiniNoticePopup(EMiniNotice::NewDay);
        int seen = 0;
        // 55 steps of 0.05 s follow the messages for 2.75 s.
        for (int step = 0; step < 55; ++step) {
            for (const auto& text : Sight::Texts()) {
                if (text.name != "_tmpMessage" && text.name != "TMP_Title") continue;
                ++seen;
                // The parent is measured, as the box around a text reaches further than the text.
                EXPECT_FALSE(Overlap(OnScreen(*text.object->Parent()), status)) << text.text << " at " << step;
            }
            driver->Wait(0.05);
        }
        // One label seen at every step would give no more than 55, so the toast and the notice
        // must both have been up for the test to count.
        EXPECT_GT(seen, 60);
    }
}

TEST_F(HudOnScreen, JoystickWalksAndOnlyButtonsKeepATapFromTheHotel) {
    Start();
    const Vec2 stick = Sight::FindByClass("KeyStick").at(0)->Get<KeyStick>()->RestPoint();
    // The stick's resting place must not count as interface, or it would keep taps from the hotel
    // behind it. The button must count.
    EXPECT_FALSE(EventSystem::IsOver(stick, Layer::UI));
    EXPECT_TRUE(EventSystem::IsOver(Sight::CentreOf(*Sight::FindControl("BTN_Interaction")), Layer::UI));

    const Vec3 start = PlayerUnit::Current()->GetObject().Position();
    driver->Down(0, stick);
    // A frame has to pass between the touch and its move, so that the stick sees a finger go down
    // and then drag.
    driver->Step();
    driver->Move(0, stick + Vec2(0, 100));
    const auto walked = [start] { return PlayerUnit::Current()->GetObject().Position().z - start.z; };
    Expect(*driver, "two metres walked within a second", 1, [&] { return walked() > 2; });
    EXPECT_GT(walked(), 2);
}

TEST_F(HudOnScreen, NoticesLetTapsThroughAndHideThemselvesEveryTime) {
    Start();
    // The second round shows that a notice which has hidden itself can be shown and hide again.
    for (int showing = 0; showing < 2; ++showing) {
        Main::Instance()->ShowMiniNoticePopup(EMiniNotice::RestroomCellCharged);
        Main::Instance()->ShowCompleteNoticePopup(ECompleteNotice::VendingMachineCanExpand);
        const auto isTitle = [](const Sight::Shown& text) { return text.name == "TMP_Title"; };
        // Reads the screen anew at each call, so the wait below sees the notices as they arrive.
        const auto titles = [&] { return std::ranges::count_if(Sight::Texts(), isTitle); };
        Expect(*driver, "both notices", [&] { return titles() == 2; });
        ASSERT_EQ(std::ranges::count_if(Sight::Texts(), isTitle), 2);
        for (const auto& text : Sight::Texts()) {
            if (!isTitle(text)) continue;
            EXPECT_TRUE(text.object->Get<Label>()->Fits()) << text.text;
            // The middle of a title must let a tap through, even while the notice is up.
            EXPECT_FALSE(EventSystem::IsOver(Sight::CentreOf(*text.object), Layer::UI)) << text.text;
        }
        Expect(*driver, "the notices to hide themselves",
               [] { return !ShownPopup<PopupBehaviour_MiniNotice>() && !ShownPopup<PopupBehaviour_CompleteNotice>(); });
        EXPECT_EQ(std::ranges::count_if(Sight::Texts(), isTitle), 0);
    }
}

TEST_F(HudOnScreen, BannerReturnsForAStepThatArrivesWhileTheLastIsTickedOff) {
    Start();
    const auto tutorial = Main::Instance()->TutorialManager();
    tutorial->SetFirstTutorialState(EFirstTutorialType::WaitCleaning);
    Expect(*driver, "the desk's banner", [] { return Sight::HasText("Tap the front desk"); });
    EXPECT_TRUE(Sight::HasText("Tap the front desk"));
    // Set as soon as the first banner is seen, so that the new step arrives while the old one is
    // still being ticked off.
    tutorial->SetFirstTutorialState(EFirstTutorialType::CleanGuestRoom);
    Expect(*driver, "the cleaning banner", [] { return Sight::HasText("Clean the room"); });
    EXPECT_TRUE(Sight::HasText("Clean the room"));

    // The last step has no banner to follow it, so the text must go and leave nothing of the old
    // step behind.
    tutorial->SetFirstTutorialState(EFirstTutorialType::Done);
    Expect(*driver, "the banner to go", [] { return !Sight::HasText("Clean the room"); });
    EXPECT_FALSE(Sight::HasText("Clean the room"));
}

TEST_F(HudOnScreen, GuideGivesWayToAnOrdinaryPopup) {
    Start();
    const auto isShownInFocus = [&] {
        // The guide is asked for again in each of the 40 frames, which gives it time to appear or
        // give way before the text is looked for.
        for (int frame = 0; frame < 40; ++frame) {
            PopupManager::GetPopup<PopupGuideInteraction>()->Follow(EGuideMessage::DefaultInteractableObject, {});
            driver->Step();
        }
        return Sight::HasText("Tap to interact");
    };
    EXPECT_TRUE(isShownInFocus());
    PopupManager::GetPopup<PopupFrontDeskPage>()->Show();
    // The requests go on while the popup is up and must have no effect. Once it is hidden, the
    // same requests must bring the guide back.
    EXPECT_FALSE(isShownInFocus());
    PopupManager::GetPopup<PopupFrontDeskPage>()->Hide();
    EXPECT_TRUE(isShownInFocus());
}

}
}
