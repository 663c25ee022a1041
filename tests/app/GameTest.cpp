/*
 * Runs the game through its loading scene, and checks pausing, the update notice and the command
 * line. The ThreadedLoading tests own a Game and advance it by simulated time or by single ticks,
 * then inspect the objects in the World by name. The remaining tests need no running game: they
 * shape the notice's texts and parse arguments directly.
 */
#include <gmock/gmock.h>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "foundation/startup/App.h"
#include "foundation/startup/Loader.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/ShapedText.h"
#include "services/update/AppUpdateNotifyManager.h"
#include "services/update/AppUpdateNotifyPopupView.h"
#include "support/Frames.h"

namespace Orvanstead {
namespace {

// Searches below the first root of that name. The result is null when either name is missing,
// which the loading test uses to check that the bar is gone.
Ref<Object> Find(std::string_view root, std::string_view name) {
    for (const Ref<Object>& object : World::Roots()) {
        if (object->Name() == root) return object->Find(name);
    }
    return {};
}

/// The real loading scene, followed by an empty one.
struct ThreadedLoading : testing::Test {
    // The Game member is constructed before this runs, so the scene has to be registered before
    // the first tick, not before the game exists.
    void SetUp() override {
        Scenes::Register("Main", [](Object&) {});
    }

    Game game{{}};
};

TEST_F(ThreadedLoading, TheLogoThenTheGaugeOverTheLoadedScene) {
    int completions = 0;
    Loader::OnLoadComplete.Add([&] { ++completions; });

    Testing::RunSeconds(1.9);
    EXPECT_FALSE(Find("Loader", "_bar")->IsActiveSelf());
    EXPECT_EQ(Scenes::ActiveName(), "Loading");

    // Now 2.55 seconds in: the scene has already changed, yet the loader's objects are still there
    // and the gauge is about half full, between 0.44 and 0.56 of its track.
    Testing::RunSeconds(0.65);
    EXPECT_EQ(Scenes::ActiveName(), "Main");
    EXPECT_TRUE(Find("Loader", "_loadingMessage")->IsActiveInHierarchy());
    const float fill = Find("Loader", "_loadingGauge")->Get<RectTransform>()->Size().x /
                       Find("Loader", "Track")->Get<RectTransform>()->Size().x;
    EXPECT_NEAR(fill, 0.5, 0.06);
    EXPECT_FALSE(Loader::IsDone());

    Testing::RunSeconds(0.6);
    EXPECT_TRUE(Loader::IsDone());
    EXPECT_FALSE(Find("Loader", "_bar"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ThreadedLoading, NoFrameRunsWhilePaused) {
    Application::SetPaused(true);
    game.Tick();
    EXPECT_EQ(Time::FrameCount(), 0);
    Application::SetPaused(false);
    game.Tick();
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(ThreadedLoading, TheUpdateNoticeReportsOnlyTheFirstPress) {
    using AppUpdateNotifyManager::EResult;
    constexpr const char* VIEW = "AppUpdateNotifyPopupView";
    std::vector<EResult> results;
    const auto note = [&](EResult result) { results.push_back(result); };

    App::SetLanguage(SystemLanguage::German);
    AppUpdateNotifyManager::ShowPopup(note);
    // The second request is answered at once with AlreadyShowing, so that result stands in the
    // list ahead of the button's.
    AppUpdateNotifyManager::ShowPopup(note);
    EXPECT_EQ(Find(VIEW, "Title")->Get<Label>()->Text(), "Hinweis");
    Find(VIEW, "BTN_Update")->Get<Button>()->OnClick();
    // The popup has already reported Update, so this press must add no third result.
    Find(VIEW, "BTN_NotNow")->Get<Button>()->OnClick();

    EXPECT_THAT(results, testing::ElementsAre(EResult::AlreadyShowing, EResult::Update));
    EXPECT_FALSE(AppUpdateNotifyManager::IsVisiblePopup());
}

TEST(UpdateNotice, EveryLanguageHasItsLettersAndArabicReadsFromTheRight) {
    // Unknown is included, so the texts for an unrecognised language are checked too.
    for (int language = 0; language <= static_cast<int>(SystemLanguage::Unknown); ++language) {
        const auto texts = AppUpdateNotifyPopupView::TextsOf(static_cast<SystemLanguage>(language));
        for (const std::string_view text : {texts.Title, texts.Message, texts.Update, texts.NotNow}) {
            const ShapedText shaped(text, FontWeight::Bold, false);
            // Glyph 0 is what a font gives for a character it lacks.
            EXPECT_EQ(std::ranges::count(shaped.Glyphs(), 0U, &ShapedText::Glyph::id), 0) << text;
        }
    }

    const ShapedText arabic("ليس الآن", FontWeight::Bold, false);
    // A line as wide as the widest word forces the two words apart. Read from the right, a word
    // ends at its left edge, so the leftmost glyph of a line must be the last letter of its word.
    const auto lines = arabic.Wrap(arabic.WidestWord());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(arabic.FromLeft(lines[0], 0).character, U'س');
    EXPECT_EQ(arabic.FromLeft(lines[1], 0).character, U'ن');
}

TEST(CommandLine, ReadsItsOptionsAndRefusesAllElse) {
    const Game::Options options = CommandLine::Parse({"--size", "720x1280", "--dev"}).options;
    EXPECT_EQ(Vec2(options.width, options.height), Vec2(720, 1280));
    EXPECT_TRUE(options.isDeveloper);

    // In turn: an unknown option, a missing value, a size without its height, a size of zero and
    // one that is too large.
    const std::vector<std::string_view> mistakes[]{
        {"--fast"}, {"--size"}, {"--size", "720"}, {"--size", "0x0"}, {"--size", "99999x720"}};
    for (const auto& arguments : mistakes) EXPECT_THROW(CommandLine::Parse(arguments), std::invalid_argument);
}

}
}
