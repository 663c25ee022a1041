/*
 * Covers small tools that have little to do with one another: pools, caches, a point lookup, a
 * state machine, text forms, field copying and arithmetic. Mood serves the state machine, the
 * field copy and the random pick, which lets one small enum try out the generic enum code. Most
 * expectations sit at an edge, such as an empty pool, a missing asset or an overflowing division.
 */
#include <gmock/gmock.h>

#include <climits>

#include "extras/authoring/FieldAttributes.h"
#include "extras/authoring/SelectIconUtil.h"
#include "extras/authoring/TokenData.h"
#include "extras/numbers/EnumUtil.h"
#include "extras/numbers/GameMath.h"
#include "extras/pictures/ColorUtils.h"
#include "extras/pools/ObjectPool.h"
#include "extras/resources/CachedAsset.h"
#include "extras/resources/SettingAssetHelper.h"
#include "extras/resources/SimpleResourcePool.h"
#include "extras/structures/BufferedValue.h"
#include "extras/structures/PointTree.h"
#include "extras/structures/SimpleStateMachine.h"
#include "extras/text/BigIntegerUtil.h"
#include "extras/text/FieldCopy.h"
#include "extras/text/StringExtensions.h"
#include "extras/text/TimeUtil.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace Quillfern;
using namespace Testing;
using testing::ElementsAre;

namespace {

// Calm comes first and so has the value 0, on which the JSON text and the state machine's first
// `previous` depend.
enum class Mood { Calm, Cross };

std::string ToString(Mood mood) { return mood == Mood::Calm ? "Calm" : "Cross"; }

}

// A specialisation has to stand in a namespace that encloses the template, so the unnamed one is
// closed around it. It must also come before the first use for Mood.
template <>
inline constexpr std::array Orvanstead::EnumUtil::ALL_VALUES<Mood>{Mood::Calm, Mood::Cross};

namespace {

TEST(ObjectPool, HandsOutTheLatestGrowsAndShrinks) {
    ObjectPool<Behaviour> pool({"Item", [](Object& root) { root.Add<Behaviour>(); }}, Object::Create("Shelf"), 3);
    const auto made = pool.CloneInactives();
    EXPECT_FALSE(made[0]->GetObject().IsActiveSelf());
    // The pool works as a stack: the item made last is handed out first.
    for (int i = 2; i >= 0; --i) EXPECT_EQ(pool.Get().Get(), made[i].Get());
    // With false, an empty pool gives back an empty reference. The plain Get below makes a fourth
    // item and raises the capacity.
    EXPECT_FALSE(pool.Get(false));
    const Ref<Behaviour> extra = pool.Get();
    EXPECT_EQ(pool.Capacity(), 4);
    pool.Return(extra);
    // Returning an item twice has no effect, so the count below is 1 and not 2.
    pool.Return(extra);
    EXPECT_EQ(pool.InactiveCount(), 1);
    // Three items are still out, so shrinking to 2 is refused and the capacity stays at 4.
    // Shrinking to 3 works by destroying the one inactive item.
    pool.Resize(2);
    EXPECT_EQ(pool.Capacity(), 4);
    pool.Resize(3);
    RunFrames();
    EXPECT_FALSE(extra);
    pool.Clear();
    RunFrames();
    // Clear also destroys items that were handed out and not returned, and keeps the capacity as
    // empty slots.
    EXPECT_FALSE(made[0]);
    EXPECT_EQ(pool.EmptyCount(), 3);
}

TEST(Resources, AreCachedUnderTheCallersPathAndSurviveUnloading) {
    LogCapture log;
    CachedAsset<Sprite> icons("Icons");
    const Sprite plus = icons.Get("Plus");
    // The weak pointer watches the pixels without keeping them alive. They go when the cache drops
    // its entry, although `plus` still exists.
    const std::weak_ptr<Texture> pixels = plus.Texture();
    EXPECT_TRUE(icons.Remove("Plus"));
    EXPECT_TRUE(pixels.expired());
    EXPECT_GT(SimpleResourcePool<Sprite>::GetResource("Icons/Plus").Texture()->Width(), 1);
    EXPECT_FALSE(icons.Get("Lost"));
    EXPECT_THAT(log.errors, ElementsAre("Get : Icons/Lost는 존재하지 않는 Asset 입니다."));
}

TEST(Resources, TemplatesAreOnlyForgotten) {
    Templates::Register("Things/Lamp", [](Object&) {});
    CachedAsset<Template<>> things("Things/");
    things.Caching(std::vector<std::string>{"Lamp"});
    EXPECT_TRUE(things.IsCached("Lamp"));
    things.Clear();
    // Clear has emptied the cache, so there is nothing to remove. The registration is separate
    // from the cache, and Get finds the template again.
    EXPECT_FALSE(things.Remove("Lamp"));
    EXPECT_TRUE(things.Get("Lamp"));
}

TEST(PointTree, SearchesOneCell) {
    PointTree<int> tree({0, 0}, {100, 100}, 2);
    tree.Add(1, {-40, -40});
    tree.Add(2, {1, -1});
    tree.Add(3, {-45, -45});
    int found = 0;
    // Point 2 is far nearer to the origin but lies in another cell. Within the searched cell,
    // point 1 is nearer than point 3.
    EXPECT_TRUE(tree.TryGetNearby({0, 0}, found));
    EXPECT_EQ(found, 1);
    tree.Remove(2);
    // Its cell is now empty, and the search does not go on to the neighbours that hold 1 and 3.
    EXPECT_FALSE(tree.TryGetNearby({1, -1}, found));
}

struct MoodState : SimpleState<Mood> {
    MoodState(Mood key, std::string& trace) : key(key), trace(trace) {}
    Mood StateKey() const override { return key; }
    void HookStart(Mood previous, const std::any&) override { trace += " from " + ToString(previous); }
    void HookFinish(Mood next) override { trace += " to " + ToString(next); }
    void HookTick() override { ChangeState(Mood::Calm); }

    Mood key;
    // Both states write to one string, which must outlive them.
    std::string& trace;
};

TEST(SimpleStateMachine, FinishesThenStarts) {
    std::string trace;
    SimpleStateMachine<Mood> machine;
    const auto states = std::make_shared<SimpleStateMachine<Mood>::StateSet>();
    for (const Mood mood : {Mood::Calm, Mood::Cross}) (*states)[mood] = std::make_shared<MoodState>(mood, trace);
    machine.Init(states, Object::Create("Owner").Add<Behaviour>());
    machine.ChangeState(Mood::Cross);
    machine.Tick();
    machine.Release();
    // The first start names Calm as the previous mood though no state had run, and so no finish
    // comes before it. The tick finishes Cross before it starts Calm. Release adds no finish of
    // its own, but empties the set that the test shares.
    EXPECT_EQ(trace, " from Calm to Calm from Cross");
    EXPECT_TRUE(states->empty());
}

TEST(Texts, AreWrittenAndReadBack) {
    using namespace BigIntegerUtil;
    using namespace StringExtensions;
    // Units step by a thousand and keep three digits, cutting off the rest: 12345 becomes 12.3A.
    // As 10^81 is 1000^27, it is one step past Z and so AA. Malformed input gives a fallback, 0
    // for numbers and year 1 for dates. For the remaining time, 104400 seconds are 86400 + 5 *
    // 3600, hence 1d 5h.
    const std::pair<std::string, const char*> cases[] = {
        {ToUnitString(12345), "12.3A"},
        {ToUnitString(-999), "-999"},
        {ToUnitString(-1234), "-1.23A"},
        {ToUnitString(BigInt::Pow(10, 81)), "1.00AA"},
        {ParseFromUnitString("-1.23B").ToString(), "-1230000"},
        {ParseFromUnitString("0.10A").ToString(), "100"},
        {ParseFromUnitString("1.5").ToString(), "1"},
        {ParseFromUnitString("1234A").ToString(), "0"},
        {ParseFromUnitString("1ZZZZZZZZ").ToString(), "0"},
        {TimeUtil::GetRemainTimeText(104400), "1d 5h"},
        {TimeUtil::GetRemainTimeText(59.9), "00:59"},
        {TimeUtil::GetRemainTimeText(-1), "Ended"},
        {DateTimeToString(TimeUtil::ParseDateTime("2024/02/29/07/05")), "2024/02/29 07:05:00"},
        {DateTimeToString(ToDateTime("2024/02/30 00:00:00")), "0001/01/01 00:00:00"},
        {Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {UTF8("é\n"), "\\u00e9\\u000a"},
        {Short("호텔호텔", 3), "호텔호..."},
        {ConvertClassString("_a_b"), "_AB"},
        {ReplaceChar("abc", [](char16_t c) { return c == 'a' ? std::nullopt : std::optional(c); }), "bc"},
        {BufferedValue(12).ToString(), "12, True"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

struct Record {
    // Taking `self` as auto& lets one list serve both reading a const record and writing to
    // another. The visiting order is the order of the output.
    static void Fields(auto& self, auto visit) {
        visit("mood", self.mood);
        visit("big", self.big);
        visit("name", self.name);
    }

    Mood mood = Mood::Calm;
    std::int64_t big = 5;
    std::string name = "Ann";
};

TEST(FieldCopy, ReadsNamesAndEmptiesWhatIsMissing) {
    Record record;
    // The 64-bit field is left out of this form, and the enum is written as its number.
    EXPECT_EQ(StringExtensions::EncodeToJsonClass(record).ToText(), R"({"mood":"0", "name":"Ann"})");
    Orvanstead::SaveNode node;
    node.Add("mood", std::string("Cross"));
    node.Add("big", std::string("9000000000"));
    EXPECT_TRUE(StringExtensions::DecodeTo(&node, record));
    // The node has no "name", so decoding empties the field and does not keep "Ann".
    EXPECT_THAT(StringExtensions::Obj2String(record), testing::EndsWith("\nmood:Cross\nbig:9000000000\nname:\n"));
}

TEST(Numbers, SurviveTheirExtremes) {
    using namespace Orvanstead::ColorUtils;
    int rest = 0;
    // Dividing by zero gives 0 and leaves the dividend as the rest.
    EXPECT_EQ(Orvanstead::Util::MathUtil::DivRem(5, 0, rest), 0);
    EXPECT_EQ(rest, 5);
    // The true quotient, 2147483648, does not fit an int, so the result wraps to INT_MIN.
    EXPECT_EQ(Orvanstead::Util::MathUtil::DivRem(INT_MIN, -1, rest), INT_MIN);
    EXPECT_EQ(GetOptimalCapacity(INT_MAX), ArrayLimit);
    // With Calm excluded one value is left, so the random pick has a fixed result.
    EXPECT_EQ(EnumUtil::GetRandomValueWithIgnoreValue(Mood::Calm), Mood::Cross);
    EXPECT_EQ(LerpRainbow(7), RainbowColors.back());
    // The '#' is dropped wherever it stands. The first six digits give the colour, and the alpha
    // matches the argument.
    EXPECT_EQ(HexToColor("ff#800080", 0.5F), Color::Hex(0xFF8000, 0.5F));
    EXPECT_THROW(HexToColor("ff80zz", 1), std::invalid_argument);
}

}
