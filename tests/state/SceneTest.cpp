/*
 * Checks objects of the hotel scene one at a time, each put together by hand from bare objects.
 * What is visible is mostly compared as one string, the names of a parent's switched-on children
 * in their order, so the objects are named to be read that way. The tutorial tests also go through
 * a save file, which has to be written before the records are loaded.
 */
#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "platform/ui/RectTransform.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/scene/CleaningToolManager.h"
#include "state/scene/Hotel.h"
#include "state/scene/SimpleObjectPool.h"
#include "state/settings/GlobalGameSettings.h"
#include "state/tutorial/TutorialManager.h"
#include "state/widgets/ManualHorizontalLayout.h"
#include "support/Frames.h"
#include "support/SavedGame.h"

namespace Orvanstead {
namespace {

using namespace Testing;
using enum EFirstTutorialType;

/// The names of the children that are switched on, run together.
std::string ShownBelow(const Object& parent) {
    std::string names;
    for (const auto& child : parent.Children()) names += child->IsActiveSelf() ? child->Name() : "";
    return names;
}

/// Its guide objects are named after their steps.
TutorialManager& StartTutorial(const std::string& progress) {
    WriteSave(PROGRESS_FILE, progress);
    LoadSavedGame();
    Object& root = Object::Create("Tutorial");
    // Steps 1, 4, 7 and 9 get no object, so ShownBelow gives an empty string for them.
    const auto guide = [&](int step) { return Ref<Object>(root.AddChild(ToText(step))); };
    auto& tutorial =
        root.Add<TutorialManager>({guide(0), guide(2), guide(3), guide(5), guide(6), guide(8), guide(10), guide(11)});
    tutorial.Init({}, Facade_GameProgress::FirstTutorialState());
    return tutorial;
}

TEST(Tutorial, ResumesAtTheFirstStepThatIsStillToDo) {
    // A saved step whose result is already in the progress is passed over. Step 3 with a
    // max_vending_machine_id of 1 gives 4, and with cells in that machine as well it gives 5. Step
    // 7 becomes 8 once room 104 has a state, and a restroom on top of that makes it 9.
    const struct {
        std::string saved;
        int step;
        std::string guide;
    } cases[] = {
        {"first_tutorial:0", 0, "0"},
        {"first_tutorial:-1", -1, ""},
        {"first_tutorial:3", 3, "3"},
        {"first_tutorial:3, max_vending_machine_id:1", 4, ""},
        {"first_tutorial:3, max_vending_machine_id:1, vending_machine_info:{1:{vending_machine_cells:{0:0}}}", 5, "5"},
        {"first_tutorial:7", 7, ""},
        {"first_tutorial:7, room_state:{104:0}", 8, "8"},
        {"first_tutorial:7, room_state:{104:0}, max_restroom_id:1", 9, ""},
        {"first_tutorial:8, max_restroom_id:1", 9, ""},
        {"first_tutorial:10", 10, "10"},
    };
    for (const auto& [saved, step, guide] : cases) {
        const TutorialManager& tutorial = StartTutorial("{" + saved + "}");
        EXPECT_EQ(static_cast<int>(tutorial.FirstTutorialType()), step) << saved;
        // The step arrived at is also put back into the progress, not just held by the manager.
        EXPECT_EQ(Facade_GameProgress::FirstTutorialState(), step) << saved;
        EXPECT_EQ(ShownBelow(tutorial.GetObject()), guide) << saved;
    }
}

TEST(Tutorial, TakesOnlyTheNextStepOrTheEndWhichIsFinal) {
    TutorialManager& tutorial = StartTutorial("{first_tutorial:1}");
    // Just the request for step 2 may take effect; the other two must change nothing.
    for (const auto step : {ExpandVendingMachine, FrontDeskClick, CleanGuestRoom}) tutorial.SetFirstTutorialState(step);
    EXPECT_EQ(ShownBelow(tutorial.GetObject()), "2");

    // Done is stored as -1, and the request after it is ignored.
    for (const auto step : {Done, FrontDeskClick}) tutorial.SetFirstTutorialState(step);
    EXPECT_EQ(Facade_GameProgress::FirstTutorialState(), -1);
    EXPECT_EQ(ShownBelow(tutorial.GetObject()), "");
}

TEST(HotelVariants, ANumberShowsThatOneAlone) {
    Object& root = Object::Create("Hotel");
    auto& hotel = root.Add<Hotel>({.vairantsLobby = {root.AddChild("1"), root.AddChild("2"), root.AddChild("3")}});
    // Numbers count from 1. Zero hides all three, and a number outside the list, such as 5 or -1,
    // falls back to the first. The leading std::pair gives the list its element type, to which the
    // bare braces convert.
    for (const auto& [number, shown] : {std::pair(2, "2"), {3, "3"}, {0, ""}, {5, "1"}, {-1, "1"}}) {
        hotel.ApplyLobbyVariation(number);
        EXPECT_EQ(ShownBelow(root), shown) << number;
    }
}

TEST(CleaningTools, TheBrushGoesToTheTrashAndTheBlowerStaysInHand) {
    Object& root = Object::Create("Tools");
    Object& brush = root.AddChild("brush");
    auto& tools = root.Add<CleaningToolManager>({root.AddChild("+hand"), {brush, root.AddChild("spare")}});
    Object& trash = Object::Create("Trash");
    trash.SetPosition({1, 2, 3});

    tools.SetCleaningTool(ECleaningTool::Brush, trash);
    EXPECT_EQ(ShownBelow(root), "brush+hand");
    EXPECT_EQ(brush.Position(), trash.Position());
    // Changing the tool switches the brush off, while the hand stays on for both tools.
    tools.SetCleaningTool(ECleaningTool::Blower, trash);
    EXPECT_EQ(ShownBelow(root), "+hand");
    tools.Release();
    EXPECT_EQ(ShownBelow(root), "");
}

TEST(GameSettings, TheShippedAssetHoldsFromInitToRelease) {
    GlobalGameSettings shipped(GameTuning::Load());
    GlobalGameSettings other({.maxInteractionDistance = 99});
    // The first to be initialised stays the instance, so the 99 of the second is not seen, and the
    // second does not step in after the release either.
    shipped.Init();
    other.Init();
    EXPECT_EQ(GlobalGameSettings::MaxInteractionDistance(), 3);
    EXPECT_GT(GlobalGameSettings::MaxRecognitionDistance(), 3);
    EXPECT_EQ(GlobalGameSettings::GetGuideMessage(EGuideMessage::VendingMachine_Expand),
              "Tap to expand vending machine");
    // A value that has no message falls back to the general one.
    EXPECT_EQ(GlobalGameSettings::GetGuideMessage(static_cast<EGuideMessage>(-1)), "Tap to interact");
    shipped.Release();
    EXPECT_FALSE(GlobalGameSettings::Instance());
}

TEST(SimpleObjectPool, HandsOutTheLatestReturnedAndGrowsWhenEmpty) {
    Object& parent = Object::Create("Pool");
    SimpleObjectPool<RectTransform> pool({"x", [](Object& root) { root.Add<RectTransform>(); }}, parent, 2);
    const auto taken = pool.Get(Vec3(1), NO_ROTATION);
    EXPECT_EQ(ShownBelow(parent), "x");
    pool.ReturnToPool(taken);
    EXPECT_EQ(pool.Get(Vec3(1), NO_ROTATION), taken);
    // One object is idle here, so the second call finds the pool empty and makes a third.
    for (int i = 0; i < 2; ++i) pool.Get(Vec3(1), NO_ROTATION);
    EXPECT_EQ(ShownBelow(parent), "xxx");
}

TEST(ManualHorizontalLayout, LaysOutOnlyJustAfterAChange) {
    Object& root = Object::Create("Row");
    RectTransform& row = RectTransform::Place(root, {});
    RectTransform& first = RectTransform::AddChild(root, "First", {.sizeDelta = {40, 10}});
    RectTransform& second = RectTransform::AddChild(root, "Second", {.sizeDelta = {60, 10}});
    auto& layout = root.Add<ManualHorizontalLayout>(
        {.rtf = row, .rtfList = {first, second}, .leftPadding = 10, .rightPadding = 10});
    RunFrames(5);
    // Left padding 10, the first width 40 and a gap of 8 give 58. The whole row is 10 + 40 + 8 +
    // 60 + 10 = 128.
    EXPECT_EQ(second.AnchoredPosition().x, 58);

    first.GetObject().SetActive(false);
    RunFrames();
    // Hiding a child does not by itself bring a new layout. After SetDirty the hidden child and
    // its gap drop out, which leaves 10 + 60 + 10 = 80.
    EXPECT_EQ(row.Size().x, 128);
    layout.SetDirty();
    RunFrames();
    EXPECT_EQ(row.Size().x, 80);
}

}
}
