/*
 * Tests the text commands that play the game from outside. Each test sends lines to RunCommand and
 * reads the JSON that comes back, mostly its "ok" or "error". Some work on a scrolling list built
 * here, whose positions are known exactly, and one walks through the real hotel. The last counts
 * frames to show which commands let time pass.
 */
#include <gtest/gtest.h>

#include "drive/Commands.h"
#include "drive/Viewpoint.h"
#include "drive/autoplay/Autoplayer.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/StackLayout.h"
#include "player/PlayerUnit.h"
#include "player/interaction/FPSInteraction.h"
#include "player/interaction/IInteractable.h"

namespace Orvanstead::Drive {
namespace {

// The order given to the list's canvas, high enough to put it over the game's own screens.
constexpr int ABOVE_EVERYTHING = 100000;

/// A list of thirty buttons named "Row", each of which says so when it has been pressed.
Object& AddList() {
    Object& root = Object::Create("List");
    root.KeepAcrossLoads();
    root.Add<EventSystem>();
    Canvas::OnScreen(root, ABOVE_EVERYTHING);
    Object& viewport = RectTransform::AddChild(root, "Viewport", {.sizeDelta = {300, 600}}).GetObject();
    // The height starts at 0 because the fitter below sets it from the rows. Thirty rows of 40
    // need at least 1200, twice the viewport's 600, so the list has to be dragged.
    auto& content = RectTransform::AddChild(viewport, "Content", RectLayout::At(Anchor::Top, Vec2(0), {300, 0}));
    content.GetObject().Add<VerticalLayout>({});
    content.GetObject().Add<ContentSizeFitter>({.height = true});
    viewport.Add<RectMask>();
    viewport.Add<ScrollView>({.content = content});
    for (int number = 101; number <= 130; ++number) {
        Object& row = RectTransform::AddChild(content.GetObject(), "Row", {.sizeDelta = {300, 40}}).GetObject();
        const Ref<Label> label = row.Add<Label>({.text = "No. <color=red>" + std::to_string(number) + "</color>"});
        // The label is captured by value, since the loop's variable is gone when the button is
        // pressed. The word is added behind the closing colour tag and reads as "No. 119 pressed".
        row.Add<Button>().OnClick.Add([label] { label->SetText(label->Text() + " pressed"); });
    }
    return root;
}

TEST(Driver, PressDragsAListToItsButtonAndRefusesACoveredOne) {
    Driver driver;
    Object& root = AddList();
    const Json buttons = RunCommand(driver, "buttons")["buttons"];
    // The viewport, 600 high, is centred on a screen 720 high, so its top is at 60 and the middle
    // of the first row at 80. The colour tags are left out of the text.
    EXPECT_EQ(buttons.Items().at(0).Compact(), R"({"name":"Row","text":"No. 101","x":640,"y":80})");

    // The nineteenth row begins at least 720 below the top of the content, outside the viewport,
    // so it can be pressed only after a drag.
    EXPECT_EQ(RunCommand(driver, "press Row No. 119").Compact(), R"({"ok":true})");
    EXPECT_TRUE(Sight::HasText("No. 119 pressed"));

    // Added after the viewport, so it lies above it and takes the touch meant for the row.
    root.AddChild("Blind").Add<Image>();
    EXPECT_EQ(RunCommand(driver, "press Row 118")["error"].AsString(),
              "List/Viewport/Content/Row is covered by List/Blind");
}

TEST(Driver, FindKnowsBaseClassesAndInterfaces) {
    Driver driver;
    AddList();
    for (const std::string name : {"Button", "Widget", "IPointerHandler"}) {
        // Objects are counted, not components: a row carries both a Label and a Button but must be
        // found once.
        EXPECT_EQ(RunCommand(driver, "find " + name)["objects"].Items().size(), 30U) << name;
    }
}

TEST(Driver, WalksAimsAndUsesByFingersAndSaysWhenItCannot) {
    Driver driver;
    Autoplayer::AwaitHotel(driver);
    const auto run = [&](const std::string& line) { return RunCommand(driver, line)["ok"].AsBool(); };
    const Ref<Object> desk = Sight::FindByClass("InteractableTeleportable").at(0);
    const Ref<Object> can = Sight::FindByClass("InteractableTrashCan").at(0);
    const Object& eye = Viewpoint::Eye();

    ASSERT_TRUE(run("walk -8 -2"));
    EXPECT_LT(Distance(Flattened(eye.Position()), Vec3(-8, 0, -2)), 0.15F);
    ASSERT_TRUE(run("aim " + std::to_string(can->Id())));
    EXPECT_EQ(PlayerUnit::Current()->FPSInteraction()->CurrentTarget(), can->Get<IInteractable>());
    EXPECT_FALSE(run("walk -14 3.5")) << "the storage room is locked";
    EXPECT_FALSE(run("use 0"));

    // Comes after the walks, because from here on the desk holds the player.
    ASSERT_TRUE(run("use " + std::to_string(desk->Id())));
    EXPECT_TRUE(run("until 1 Short Stay"));
    EXPECT_FALSE(run("walk -8 -2")) << "the desk holds the player";
    // The commands that failed must have lifted their fingers too.
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Driver, ABadLineFailsAndTimePassesOnlyInsideACommand) {
    Driver driver;
    for (const char* line :
         {"fly", "step", "step -1", "step 2 3", "wait nan", "tap 5", "type x", "shot x.png", "press X"}) {
        // A reply without "ok" counts as true here and so fails the test.
        EXPECT_FALSE(RunCommand(driver, line)["ok"].AsBool(true)) << line;
    }
    EXPECT_FALSE(RunCommand(driver, "until 0.5 No such text")["ok"].AsBool(true));
    for (const char* line : {"step 3", "pause", "step 5", "resume", "tap 1 1"}) {
        EXPECT_TRUE(RunCommand(driver, line)["ok"].AsBool()) << line;
    }
    // Half a second of waiting is 30 frames, "step 3" adds 3 and the tap 2. The bad lines and the
    // step during the pause add none.
    EXPECT_EQ(RunCommand(driver, "stats")["frame"].AsInt(), 30 + 3 + 2);
}

}
}
