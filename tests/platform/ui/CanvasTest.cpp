/*
 * Tests UI text, layout and drawing. The text and layout tests need no window: they set up labels
 * and boxes, then read back strings, colours or computed sizes. The CanvasPixels tests first open
 * an offscreen window, then build a scene, capture a picture and count its purely red pixels.
 * Boxes are placed from the bottom left corner and the picture is cropped in the same coordinates,
 * so a box's corner and size also say where to look for it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/system/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupFader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/GridLayout.h"
#include "platform/ui/layout/StackLayout.h"
#include "platform/ui/text/RichText.h"

using namespace Platform;

namespace {

constexpr Color RED{1, 0, 0};
// RED as a captured pixel. The comparison is exact, so a half-covered edge pixel or a tinted one
// does not count.
constexpr Pixel RED_PIXEL{255, 0, 0, 255};

Object& Box(Object& parent, Vec2 corner, Vec2 size) {
    return RectTransform::AddChild(parent, "Box", RectLayout::At(Anchor::BottomLeft, corner, size)).GetObject();
}

Object& NewCanvas() { return Canvas::OnScreen(Object::Create("Canvas")).GetObject(); }

int CountRed(const Bitmap& picture, int x, int y, int width, int height) {
    const Bitmap part = picture.Crop(x, y, width, height);
    return static_cast<int>(std::ranges::count(part.Pixels(), RED_PIXEL));
}

TEST(Text, OnlyWellFormedColourTagsAreTaken) {
    EXPECT_EQ(RichText::WithoutTags("<color=red>a<color=#00ff55>b</color>c</color>"), "abc");
    // A lone less-than sign, a colour with an unknown name and a tag that is not closed by its
    // bracket stay in the text as they were typed.
    EXPECT_EQ(RichText::WithoutTags("1 < 2 <color=mauve>x <color=red"), "1 < 2 <color=mauve>x <color=red");
    // Closing the inner colour goes back to the outer one, so the last run, "b", is red again and
    // not the default colour.
    EXPECT_EQ(RichText::Parse("<color=red><color=blue>a</color>b").back().color, RED);
}

TEST(Text, NamedColoursTakeTheShadesTheyAreGiven) {
    constexpr Color BRICK = Color::Hex(0xE0463C);
    EXPECT_EQ(Color::Named("red"), RED);
    EXPECT_TRUE(Color::SetNamed("red", BRICK));
    // An unknown name is refused, not added: "mauve" still does not parse at the end of the test.
    EXPECT_FALSE(Color::SetNamed("mauve", BRICK));

    EXPECT_EQ(Color::Named("red"), BRICK);
    EXPECT_EQ(Color::Parse("red"), BRICK);
    EXPECT_EQ(RichText::Parse("<color=red>a</color>").front().color, BRICK);
    // Only the name changed: the pure colour can still be asked for, and the other names keep theirs.
    EXPECT_EQ(Color::Parse("#FF0000"), RED);
    EXPECT_EQ(Color::Parse("green"), Color::Hex(0x00FF00));
    EXPECT_FALSE(Color::Parse("mauve"));
}

TEST(Text, WrapsBetweenWordsAndShrinksToFit) {
    Object& box = Box(NewCanvas(), Vec2(0), {1000, 50});
    // With a minimum size below the font size, the label may shrink between 40 and 20 to fit its
    // box.
    auto& label = box.Add<Label>({.text = "Short Stay", .fontSize = 40, .minFontSize = 20});
    const float width = label.PreferredWidth();
    label.RectTransform().SetSize({width, 50});
    // One line at size 40 is 48 high, which is 1.2 times the font size. The box is exactly as wide
    // as the text, so this also shows that an exact fit neither wraps nor shrinks.
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 48);
    EXPECT_EQ(label.FittedFontSize(), 40);

    label.RectTransform().SetSize({width * 0.8F, 50});
    // The preferred height is measured at the full size of 40, where the text now needs two lines:
    // 2 * 48 = 96. Fitting is a separate matter: two lines within a height of 50 would need a size
    // near 20, while one line fits the narrower box at about 40 * 0.8 = 32, so the larger size
    // wins.
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 96);
    EXPECT_NEAR(label.FittedFontSize(), 31, 1);

    // One long word that has no place to wrap, followed by bytes that are not valid UTF-8.
    // Shrinking stops at the minimum of 20 and the label reports that it still does not fit.
    label.SetText("Incomprehensibilities \xFF\xE2");
    EXPECT_EQ(label.FittedFontSize(), 20);
    EXPECT_FALSE(label.Fits());
}

TEST(Layout, AColumnFollowsItsWrappedTextAndItsGrid) {
    Object& column = Box(NewCanvas(), Vec2(0), {230, 0});
    column.Add<VerticalLayout>(
        {.padding = Padding::All(10), .childWidth = ChildSize::Fill, .childHeight = ChildSize::Preferred});
    // Only the height follows the content. The width stays 230, which the wrapping and the grid's
    // column count depend on.
    column.Add<ContentSizeFitter>({.height = true});
    auto& label = column.AddChild("Text").Add<Label>({.text = "One", .fontSize = 50});
    Object& grid = Box(column, Vec2(0), Vec2(0));
    // The padding leaves 230 - 20 = 210, exactly two cells of 100 and a gap of 10. Three cells
    // therefore make two rows, 40 + 10 + 40 = 90 high.
    grid.Add<GridLayout>({.cellSize = {100, 40}, .spacing = Vec2(10)});
    for (int i = 0; i < 3; ++i) Box(grid, Vec2(0), Vec2(1));
    Layout::Flush();
    // Padding, one line of text at 50 * 1.2 = 60, and the grid.
    EXPECT_FLOAT_EQ(column.Get<RectTransform>()->Size().y, 20 + 60 + 90);

    label.SetText("Several words");
    Layout::Flush();
    EXPECT_FLOAT_EQ(column.Get<RectTransform>()->Size().y, 20 + 120 + 90);
    // The third cell starts the lower row, so it sits at the column's bottom left, inside the
    // padding of 10. This shows that the grid moved along with the taller text.
    EXPECT_LT(Distance(grid.Child(2).Position(), Vec3(10, 10, 0)), 0.01F);

    Object& thin = Box(NewCanvas(), Vec2(0), {230, 100});
    // A column count found by dividing the width by the cell's width would have a zero divisor
    // here.
    thin.Add<GridLayout>({.cellSize = {0, 40}});
    for (int i = 0; i < 3; ++i) Box(thin, Vec2(0), Vec2(1));
    Layout::Flush();
    EXPECT_FLOAT_EQ(thin.Child(2).Position().y, thin.Child(0).Position().y) << "cells of no width share a row";
}

TEST(CanvasPixels, FillsMasksAndFadersShowWhatTheyShould) {
    const auto window = Window::Open({.offscreen = true});
    Object& root = NewCanvas();
    // 0.3 of a box of 100 by 100 is 3000 pixels. The boxes stand 100 apart, so each count below
    // sees one case.
    Box(root, {0, 0}, Vec2(100)).Add<Image>({.color = RED, .fillAmount = 0.3F});
    Box(root, {100, 0}, Vec2(100)).Add<Image>({.color = RED, .fill = Image::Fill::Radial, .fillAmount = 0.25F});
    Object& mask = Box(root, {200, 0}, Vec2(50));
    mask.Add<RectMask>();
    // The child is larger than its mask of 50 by 50, so 2500 of its 10000 pixels may show.
    Box(mask, {0, 0}, Vec2(100)).Add<Image>({.color = RED});
    Object& faded = Box(root, {300, 0}, Vec2(100));
    faded.Add<GroupFader>({.alpha = 0});
    Box(faded, {0, 0}, Vec2(100)).Add<Image>({.color = RED});

    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(CountRed(picture, 0, 0, 100, 100), 3000);
    EXPECT_EQ(CountRed(picture, 100, 0, 100, 100), 2500);
    // The radial quarter is the box's upper right one. Together with the count before it, this
    // shows that nothing is red elsewhere in the box.
    EXPECT_EQ(CountRed(picture, 150, 50, 50, 50), 2500);
    EXPECT_EQ(CountRed(picture, 200, 0, 100, 100), 2500);
    EXPECT_EQ(CountRed(picture, 300, 0, 100, 100), 0);
}

TEST(CanvasPixels, RowsOfTextOnPanelsShareTwoDraws) {
    const auto window = Window::Open({.offscreen = true});
    Object& root = NewCanvas();
    for (int i = 0; i < 10; ++i) {
        // Rows 60 high at steps of 70 do not overlap, so drawing the panels together and then the
        // texts together gives the same picture as going row by row.
        Object& row = Box(root, {0, 70 * i}, {400, 60});
        row.Add<Image>();
        row.AddChild("Text").Add<Label>({.text = "Room <color=red>방 확장</color>", .fontSize = 40});
    }
    // This looks at the right half of the last row, at 70 * 9 = 630, where the red words are. The
    // bound is loose because the smooth edges of letters are not pure red.
    EXPECT_GT(CountRed(Graphics::Capture(), 200, 630, 200, 60), 300);
    // The figure belongs to the capture just made, so it has to be read after it.
    EXPECT_EQ(Graphics::Stats().draws, 2);
}

TEST(CanvasPixels, ASlicedPanelKeepsItsRoundCornersAndFillsTheRest) {
    const auto window = Window::Open({.offscreen = true});
    // The sprite is white, so the image's colour comes out as pure red. Its borders of 24 match
    // the corner radius and leave the 16 pixels between them to be stretched.
    const Sprite rounded = Sprite::FromSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><rect width="64" height="64" rx="24" fill="#FFF"/></svg>)",
        {24, 24, 24, 24});
    Box(NewCanvas(), Vec2(0), {400, 200}).Add<Image>({.sprite = rounded, .color = RED});

    const Bitmap picture = Graphics::Capture();
    EXPECT_EQ(CountRed(picture, 0, 0, 1, 1), 0) << "a corner";
    // The corners keep their size, so the middle is 400 - 48 = 352 by 200 - 48 = 152. A corner
    // that was stretched with the panel would cut into these counts.
    EXPECT_EQ(CountRed(picture, 24, 24, 352, 152), 352 * 152) << "the middle";
    EXPECT_EQ(CountRed(picture, 24, 0, 352, 24) + CountRed(picture, 24, 176, 352, 24), 2 * 352 * 24)
        << "the long edges";
    EXPECT_EQ(CountRed(picture, 0, 24, 24, 152) + CountRed(picture, 376, 24, 24, 152), 2 * 24 * 152)
        << "the short edges";
    // A quarter circle covers about 78% of its square, some 452 of 576 pixels. Asking for half
    // leaves room for the smooth edge.
    EXPECT_GT(CountRed(picture, 0, 0, 24, 24), 24 * 24 / 2) << "most of a corner";
}

TEST(CanvasPixels, ASignInTheWorldReadsFromLeftToRightFromBothSides) {
    const auto window = Window::Open({.offscreen = true});
    Object::Create("Camera").Add<Camera>();
    Object& sign = Object::Create("Sign");
    sign.SetPosition({0, 0, 3});
    Canvas::InWorld(sign, {200, 100}, 100);
    // Red covers the left quarter of the sign, which makes left and right easy to tell apart in
    // the picture.
    Box(sign, {0, 0}, {50, 100}).Add<Image>({.color = RED});

    // Turned by 180 degrees, a plain flat sign would show its red part mirrored on the right. It
    // has to stay in the left half of the 1280 pixels from behind as well.
    for (const float yaw : {0.0F, 180.0F}) {
        sign.SetEulerAngles({0, yaw, 0});
        const Bitmap picture = Graphics::Capture();
        EXPECT_GT(CountRed(picture, 0, 0, 640, 720), 1000);
        EXPECT_EQ(CountRed(picture, 640, 0, 640, 720), 0);
    }
}

}
