/*
 * Tests view helpers on a panel of 400 by 200 with a card of 100 by 100 centred in it, so the
 * expected positions and sizes follow from those numbers. Components are added to the card or the
 * panel, frames are run where a change needs time, and the result is read from the objects.
 */
#include <gmock/gmock.h>

#include "extras/views/AssignHelper.h"
#include "extras/views/SimpleOpenURLBtn.h"
#include "extras/views/TransformExtensions.h"
#include "extras/views/UIComponentUtil.h"
#include "extras/widgets/UICuller.h"
#include "extras/widgets/UISimpleRotation.h"
#include "extras/widgets/VisibleFollower.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace Platform;
using namespace Quillfern;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct Views : testing::Test {
    RectTransform& panel = RectTransform::Place(Object::Create("Panel"), {.sizeDelta = {400, 200}});
    RectTransform& card = RectTransform::AddChild(panel.GetObject(), "Card", {.sizeDelta = Vec2(100)});
};

// Takes the parent as its viewport and records each notice, so a repeated one would show up in the
// list.
struct Watcher : UICuller {
    Ref<RectTransform> RTF() const override { return GetObject().Get<RectTransform>(); }
    Ref<RectTransform> Viewport() const override { return GetObject().Parent()->Get<RectTransform>(); }
    void OnChangeVisible(bool isVisible) override { changes.push_back(isVisible); }

    std::vector<bool> changes;
};

TEST_F(Views, ACullerHearsOfChangesOnlyAndASharedEdgeIsOutside) {
    auto& watcher = card.GetObject().Add<Watcher>();
    // The halves, 200 and 50, make the card overlap while x is strictly between -250 and 250. Thus
    // 300 brings no notice, 249 brings true, 0 nothing, 250 false and -249 true.
    for (const float x : {300.0F, 249.0F, 0.0F, 250.0F, -249.0F}) {
        card.SetAnchoredPosition({x, 0});
        RunFrames();
    }
    // A card without height counts as invisible even inside the viewport, which gives the last
    // false.
    card.SetSizeDelta({100, 0});
    RunFrames();
    EXPECT_THAT(watcher.changes, ElementsAre(true, false, true, false));
}

TEST_F(Views, FollowersAppearAFrameLateAndVanishAtOnce) {
    Object& follower = card.GetObject();
    // The empty entry checks that a missing follower is skipped and the real one after it still
    // follows.
    auto& leader = Object::Create("Leader").Add<VisibleFollower>({.followers = {nullptr, follower}});
    leader.SetEnabled(false);
    EXPECT_FALSE(follower.IsActiveSelf());
    RunFrames(2);
    EXPECT_FALSE(follower.IsActiveSelf());
    leader.SetEnabled(true);
    EXPECT_FALSE(follower.IsActiveSelf());
    RunFrames(2);
    EXPECT_TRUE(follower.IsActiveSelf());
}

TEST_F(Views, ASpinnerWrapsBelowZero) {
    card.GetObject().Add<UISimpleRotation>(-90.0F);
    RunSeconds(0.5);
    // Half a second at -90 degrees a second is -45, which reads as 315.
    EXPECT_NEAR(card.GetObject().EulerAngles().z, 315, 2);
}

TEST_F(Views, ALinkOpensOnlyForItsOwnButton) {
    std::vector<std::string> opened;
    // Catches the address in a list, so no browser is opened.
    UrlOpener::Use([&](const std::string& url) { opened.push_back(url); });
    auto& own = card.GetObject().Add<Button>();
    auto& link = card.GetObject().Add<SimpleOpenURLBtn>({.url = "https://example.com", .button = own});
    // A click that names another button is ignored, which is why a single address is expected.
    link.OnClickButton_OpenUrlEvent(panel.GetObject().Add<Button>());
    link.OnClickButton_OpenUrlEvent(own);
    EXPECT_THAT(opened, ElementsAre("https://example.com"));
    // The opener refers to the local `opened`, so it has to be replaced before the test returns.
    UrlOpener::Use({});
}

TEST_F(Views, LookupsFollowTheWholePathAndReportOnlyAMissingObject) {
    using namespace UIComponentUtil;
    LogCapture log;
    auto& button = card.GetObject().AddChild("Close").Add<Button>();
    EXPECT_EQ(FindComponent<Button>(panel, "Card/Close").Get(), &button);
    // The card exists but has no button: the result is empty and nothing is logged. Below, "Close"
    // is not a direct child of the panel, so the object itself is missing and an error is logged.
    EXPECT_FALSE(FindComponent<Button>(panel.GetObject(), "Card"));
    EXPECT_FALSE(FindComponent<Button>(panel, "Close"));
    EXPECT_THAT(log.errors,
                ElementsAre("[UIv2.UIComponentUtil.FindComponent<Button>] 오브젝트를 찾지 못했습니다. path: Close"));
    EXPECT_FALSE(AssignHelper::MountUI(nullptr));
}

TEST_F(Views, AnchorPresetsKeepTheOffsets) {
    using namespace TransformExtensions;
    const std::pair<AnchorType, Rect> cases[] = {{AnchorType::LeftMiddle, {{0, 0.5F}, {0, 0.5F}}},
                                                 {AnchorType::RightBottom, {{1, 0}, {1, 0}}},
                                                 {AnchorType::LeftStretch, {{0, 0}, {0, 1}}},
                                                 {AnchorType::TopStretch, {{0, 1}, {1, 1}}}};
    for (const auto& [type, anchors] : cases) {
        SetAnchor(card, type);
        EXPECT_EQ((Rect{card.AnchorMin(), card.AnchorMax()}), anchors);
        // Half the card's size lies on either side of its centre, so the offset is -50 before the
        // first preset and has to stay so.
        EXPECT_EQ(card.OffsetMin(), Vec2(-50));
    }
    // The last preset spans the panel's width: 400 plus 50 on both sides is 500, while the height
    // stays 100.
    EXPECT_EQ(card.Size(), Vec2(500, 100));
    SetPivot(card, PivotType::RightTop);
    EXPECT_EQ(card.Pivot(), Vec2(1));
    SetFullStretch(card);
    EXPECT_EQ(card.Size(), panel.Size());
}

TEST_F(Views, LookingAboutTheVerticalNeverPitches) {
    using namespace TransformExtensions;
    Object& head = Object::Create("Head");
    EXPECT_FLOAT_EQ(LookAngle_OnlyYAxis(head, Vec3(0, 0, -1)), 180);
    // The target is 9 units up, but the height is ignored and the head turns level to the left.
    LookAt_OnlyYAxis(head, Vec3(-3, 9, 0));
    EXPECT_LT(Distance(head.Rotation() * FORWARD, -RIGHT), 1e-4F);
}

}
