/*
 * Checks how a shelf stacks items on its points, gives them back, treats those that do not fit,
 * and saves and loads. The fixture registers templates for the pool and for two kinds of can; the
 * tests take cans from the pool and push them, either straight into place or flying. Half a second
 * of frames lets the flying ones land.
 */
#include <gtest/gtest.h>

#include "platform/system/Json.h"
#include "player/stacking/StackPlace.h"
#include "player/stacking/StackableItem.h"
#include "player/stacking/StackableItemList.h"
#include "player/stacking/StackableItemPool.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace Velk::VirtualWorld;
using namespace Testing;

namespace {

constexpr auto RED = StackableItemType::Stackable_Can1;
constexpr auto BLUE = StackableItemType::Stackable_Can2;

struct Stacking : testing::Test {
    Stacking() {
        Templates::Register("Stackable/StackableItemPool", [](Object& root) { root.Add<StackableItemPool>({}); });
        RegisterKind("Stackable/Stackable_Can1", RED);
        RegisterKind("Stackable/Stackable_Can2", BLUE);
    }

    static void RegisterKind(const char* path, StackableItemType type) {
        const Template<StackableItemBase> can("can",
                                              [=](Object& root) { root.Add<StackableItem>({.itemType = type}); });
        // The can template and the type are captured by value, so the callable can outlive this
        // call.
        Templates::Register(path, [=](Object& root) { root.Add<StackableItemList>({can, 2, 1}); });
    }

    /// Two points, a metre up, that take two items each.
    static StackPlace& Shelf(bool useOverStacking = false) {
        Object& shelf = Object::Create("shelf");
        auto& place =
            shelf.Add<StackPlace>({.maximumCountByPoint = 2,
                                   .useOverStacking = useOverStacking,
                                   .points = {shelf.AddChild("a", {0, 1, 0}), shelf.AddChild("b", {1, 1, 0})}});
        place.Init();
        return place;
    }

    static Ref<StackableItemBase> Put(StackPlace& place, StackableItemType type, bool immediate = true) {
        const auto item = StackableItemPool::Get(type);
        place.Push(item, immediate);
        return item;
    }

    static bool IsAt(const Ref<StackableItemBase>& item, Vec3 position) {
        return Distance(item->GetObject().Position(), position) < 0.001F;
    }
};

}

TEST_F(Stacking, HeightsCountFromThePointWhateverWasTaken) {
    StackPlace& shelf = Shelf();
    const auto red = Put(shelf, RED);
    Put(shelf, BLUE);
    // Points are filled one after the other: the first two items took point a, so this one flies
    // to the bottom of b.
    const auto flying = Put(shelf, BLUE, false);
    EXPECT_EQ(shelf.PopAbout(RED), red);
    // Taking the red one left one item on point a, so this becomes the second there and lands one
    // item height of 0.2 above the point, at 1.2.
    const auto last = Put(shelf, RED, false);
    RunSeconds(0.5);
    EXPECT_TRUE(IsAt(flying, {1, 1, 0}));
    EXPECT_TRUE(IsAt(last, {0, 1.2F, 0}));

    // Four were pushed and one was taken. Once the shelf is empty, the next item starts again at
    // the bottom of the first point.
    EXPECT_EQ(shelf.PopAll().StackingList.size(), 3U);
    EXPECT_TRUE(IsAt(Put(shelf, RED), {0, 1, 0}));
}

TEST_F(Stacking, TakingTheTopLetsWhatIsBelowFlyOn) {
    StackPlace& shelf = Shelf();
    const auto flying = Put(shelf, RED, false);
    const auto top = Put(shelf, BLUE);
    EXPECT_EQ(shelf.Pop(), top);
    // Taking the item above must not snap the lower one into place; it is still under way and
    // lands later.
    EXPECT_FALSE(IsAt(flying, {0, 1, 0}));
    RunSeconds(0.5);
    EXPECT_TRUE(IsAt(flying, {0, 1, 0}));
}

TEST_F(Stacking, WhatDoesNotFitGoesBackAndIsCountedOnlyOnRequest) {
    for (const bool useOverStacking : {false, true}) {
        StackPlace& shelf = Shelf(useOverStacking);
        // Two points with two items each are full with four, so the next push finds no room.
        shelf.ImmediatePush(RED, 4);
        const auto extra = Put(shelf, RED, false);
        RunSeconds(0.5);
        // The extra item ends up inactive either way; the option only decides whether it is
        // counted.
        EXPECT_FALSE(extra->GetObject().IsActiveSelf());
        EXPECT_EQ(shelf.GetStackingCountAbout(RED), useOverStacking ? 5 : 4);
        // What is taken is the top item really standing on the second point, even when the extra
        // one is counted.
        EXPECT_TRUE(IsAt(shelf.Pop(), {1, 1.2F, 0}));
        // One item has been taken, so 5 leaves 4 and 4 leaves 3: a counted extra is handed out
        // too.
        EXPECT_EQ(shelf.PopAllAbout(RED).StackingList.size(), useOverStacking ? 4U : 3U);
    }
}

TEST_F(Stacking, LoadsWhatItSavedAndSkipsNonsense) {
    StackPlace& shelf = Shelf();
    Put(shelf, BLUE)->ChangeValue(7);
    Put(shelf, RED);
    // Items are written in the order they were pushed, with the value they have at the time of
    // saving.
    const std::string saved = R"([{"type":2,"value":7},{"type":1,"value":0}])";
    EXPECT_EQ(shelf.Save().Compact(), saved);

    const LogCapture log;
    StackPlace& other = Shelf();
    other.Load(Json::Parse(saved));
    // A negative type, an unknown one and an entry that is no object are skipped without an error,
    // and what the first load brought stays on the shelf.
    other.Load(Json::Parse(R"([{"type":-1},{"type":99},"can"])"));
    EXPECT_EQ(other.Save().Compact(), saved);
    EXPECT_TRUE(log.errors.empty());
}
