/*
 * Checks the numbers that are put together from digit sprites, both as text and as drawn pixels.
 * The SpriteDigits fixture prints into an offscreen window and reads the number back from the
 * names of the created objects, once for either pool setting. FixedSlots covers the other printer,
 * which fills a given set of images instead of creating its own.
 */
#include <gmock/gmock.h>

#include <climits>

#include "content/Palette.h"
#include "content/screens/SpriteDigits.h"
#include "extras/digits/ImageTextManagerOnEditor.h"
#include "extras/digits/ImageTextModule.h"
#include "extras/digits/ImageTextSetting.h"
#include "extras/digits/PrintImageText.h"
#include "extras/digits/PrintImageTextWithFixedImageComponents.h"
#include "platform/render/Graphics.h"
#include "platform/system/SettingsAssets.h"
#include "platform/system/Window.h"
#include "platform/ui/Canvas.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

using namespace Orvanstead;
using namespace Testing;

namespace {

/// The parameter says whether each printer owns its pools.
struct SpriteDigits : testing::TestWithParam<bool> {
    // The members, printer included, exist before this body runs, so the pool setting is
    // overridden before Init but after the component was added.
    SpriteDigits() {
        SettingsAssets::Override(ImageTextSetting::RESOURCE_PATH, "setInnerObjectPool", GetParam());
        Content::RegisterSpriteDigits();
        printer.Init();
    }

    template <class Number>
    std::string Print(Number value) {
        static const std::map<std::string, char> MARKS{{"Comma", ','}, {"Period", '.'}, {"Plus", '+'}, {"Minus", '-'}};
        printer.PrintText(value);
        std::string text;
        // Marks are translated by object name, and any other child counts as the digit its name
        // begins with. A child left over from an earlier number would show up as an extra
        // character.
        for (const auto& item : screen.Find("Parent")->Children())
            text += MARKS.contains(item->Name()) ? MARKS.at(item->Name()) : item->Name()[0];
        return text;
    }

    LogCapture log;
    std::unique_ptr<Window> window = Window::Open({.width = 1280, .height = 720, .offscreen = true});
    Object& screen = Canvas::OnScreen(Object::Create("Screen")).GetObject();
    PrintImageText& printer = screen.Add<PrintImageText>(
        {.theme = ImageTextTheme::Theme01, .needComma = true, .needSign = true, .usingImageTextSettingFontSize = true});
};

TEST_P(SpriteDigits, SpellTheNumberAndAreDrawn) {
    // The strings are copied out one after another, before the next number replaces the children.
    // Floats get two decimals: 1.996 rounds up to 2.00, -0.5 loses its leading zero, and -0.001
    // rounds to zero and so takes a plus. NAN and INFINITY print nothing.
    const std::pair<std::string, const char*> cases[] = {
        {Print(1111111), "+1,111,111"}, {Print(0), "+0"},         {Print(INT_MIN), "-2,147,483,648"},
        {Print(1234.5F), "+1,234.50"},  {Print(1.996F), "+2.00"}, {Print(-0.5F), "-.50"},
        {Print(-0.001F), "+0.00"},      {Print(NAN), ""},         {Print(INFINITY), ""},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);

    const auto countBrass = [] {
        // Frames have to run first, so that the picture shows the latest print or hide.
        RunFrames();
        const Bitmap picture = Graphics::Capture();
        return std::count(picture.Pixels().begin(), picture.Pixels().end(), Pixel::From(Content::Palette::BRASS));
    };
    Print(8);
    EXPECT_GT(countBrass(), 1000);
    printer.HideText();
    EXPECT_EQ(countBrass(), 0);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(FixedSlots, FillFromTheLeftAndHideTheRest) {
    Content::RegisterSpriteDigits();
    Object& row = Object::Create("Row");
    std::vector<Ref<Image>> slots;
    for (int i = 0; i < 4; ++i) slots.emplace_back(row.AddChild("Slot").Add<Image>());
    auto& printer = row.Add<PrintImageTextWithFixedImageComponents>({.printImages = slots});
    // 305 leaves the fourth slot hidden, 12345 does not fit in four slots and is shown as 9999,
    // and a negative number hides them all.
    for (const auto& [value, expected] : {std::pair(305, "305"), {12345, "9999"}, {0, "0"}, {-7, ""}}) {
        printer.PrintWithFixedImageComponent(value);
        std::string shown;
        for (const auto& slot : slots) {
            // The last character of a digit sprite's path is the digit itself.
            if (slot->GetObject().IsActiveSelf()) shown += slot->Sprite().Path().back();
        }
        EXPECT_EQ(shown, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, SpriteDigits, testing::Bool());

}
