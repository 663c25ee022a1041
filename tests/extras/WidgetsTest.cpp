/*
 * Drives interface widgets with simulated fingers and stepped frames, then judges them by captured
 * pixels, recorded callbacks and object state. A shared fixture opens an offscreen window of 960
 * by 720 and builds a canvas with an event system and a black backdrop, so a point that nothing
 * covers reads as zero in its colour channels. Tests hang their boxes on that canvas. The texture
 * scaling test at the end does without the fixture and works on pixels alone.
 */
#include <gmock/gmock.h>

#include "extras/pictures/ScreenShotUtil.h"
#include "extras/pictures/TextureScaleUtil.h"
#include "extras/views/SimpleClickAnimation.h"
#include "extras/widgets/FastButton.h"
#include "extras/widgets/FlowingRawImage.h"
#include "extras/widgets/SafeAreaFitter.h"
#include "extras/widgets/SimpleTwinkle.h"
#include "extras/widgets/SnapScrollView.h"
#include "extras/widgets/UIParticle.h"
#include "extras/widgets/UISimpleRectMatchScaler.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/system/DataFolder.h"
#include "platform/system/Files.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/StackLayout.h"
#include "support/Frames.h"

using namespace Orvanstead;
using namespace Testing;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Vec2 MIDDLE{480, 360};

struct Widgets : testing::Test {
    Widgets() {
        screen.Add<EventSystem>();
        Box(screen, {960, 720}).Add<Image>({.color = Color::Black()});
    }

    // Returns the object rather than its transform, so that components can be added in the same
    // expression. No position is passed; the pixel checks around MIDDLE rely on boxes being
    // centred in their parent.
    static Object& Box(Object& parent, Vec2 size) {
        return RectTransform::AddChild(parent, "Box", {.sizeDelta = size}).GetObject();
    }
    static Pixel At(Vec2 point) { return Graphics::Capture().At(static_cast<int>(point.x), static_cast<int>(point.y)); }

    // Moves one finger sideways from the middle in ten equal steps with a frame after each, so
    // -170 means 17 units to the left per frame. With rest frames the finger stands still before
    // it lifts; with 0 it lets go in motion. The three seconds at the end give the view time to
    // settle.
    static void Drag(float distance, int restFrames) {
        Input::PressFinger(0, MIDDLE);
        RunFrames();
        for (int i = 1; i <= 10; ++i) {
            Input::MoveFinger(0, MIDDLE + Vec2(distance * static_cast<float>(i) / 10, 0));
            RunFrames();
        }
        RunFrames(restFrames);
        Input::ReleaseFinger(0);
        RunSeconds(3);
    }

    // Members are initialised in the order of declaration: the window is open before the canvas is
    // created, and both exist when the constructor body adds to the screen.
    std::unique_ptr<Window> window = [] {
        Graphics::SetSkipsFrames(true);
        return Window::Open({.width = 960, .height = 720, .offscreen = true});
    }();
    Object& screen = Canvas::OnScreen(Object::Create("Screen")).GetObject();
};

TEST_F(Widgets, TheSnapViewComesToRestOnAnItem) {
    Object& list = Box(screen, {600, 200});
    list.Add<RectMask>();
    auto& content = RectTransform::AddChild(list, "Content", RectLayout::At(Anchor::Left, Vec2(0), Vec2(200)));
    // The side padding is (600 - 200) / 2, which lets the first and the last item reach the
    // centre. The content is 2 * 200 + 4 * 200 + 3 * 20 = 1260 wide, so its 660 units of travel
    // make three steps of 220.
    auto& layout = content.GetObject().Add<HorizontalLayout>({.spacing = 20, .padding = {200, 200, 0, 0}});
    content.GetObject().Add<ContentSizeFitter>({.width = true});
    for (const Color color : {RED, GREEN, RED, GREEN}) Box(content.GetObject(), Vec2(200)).Add<Image>({.color = color});
    auto& view = list.Add<SnapScrollView>({.scroll = {.content = content, .horizontal = true, .vertical = false},
                                           .HLG_Contents = layout,
                                           .RTF_Item = content.GetObject().Child(0).Get<RectTransform>(),
                                           .snapLimitVelocity = 100,
                                           .snapLimitDuration = 0.2F});
    std::vector<int> indices;
    // Subscribed before Init, so the list compared at the end, which starts with 1, also shows
    // that the set-up reports no index.
    view.OnChangeItemIndexEvent.Add([&](int index) { indices.push_back(index); });
    view.Init();
    view.ResetItemNormals();
    EXPECT_EQ(view.TotalItemCount(), 4);

    // 170 of a 220 step is nearer to item 1 than to item 0. Green at 97 units on both sides means
    // that the 200 wide item rests within about 3 units of the centre.
    Drag(-170, 30);
    EXPECT_EQ(At(MIDDLE - Vec2(97, 0)), Pixel::From(GREEN));
    EXPECT_EQ(At(MIDDLE + Vec2(97, 0)), Pixel::From(GREEN));
    // From item 1 at 220 the finger alone gets to 470, close to item 2 at 440. Letting go in
    // motion carries the view on to item 3, and item 2 is not reported on the way.
    Drag(-250, 0);
    view.SetDragLock(true);
    Drag(300, 0);
    EXPECT_NEAR(view.HorizontalPosition(), 1, 1e-3F);
    // The drag lock is still on here: it holds back fingers, not moves made by code.
    view.GoItemPos(0, false);
    RunSeconds(1);
    EXPECT_THAT(indices, testing::ElementsAre(1, 3, 0));
}

TEST_F(Widgets, TheFitterFollowsANotch) {
    Object& inner = RectTransform::AddChild(screen, "Inner").GetObject();
    Object& band = RectTransform::AddChild(screen, "Band").GetObject();
    // The band covers what lies above the safe area. Without a notch it has no height, so the
    // inner image shows up to the top although the band is the later sibling.
    band.Add<SafeAreaFitter>({.isOuter = true, .type = SafeAreaFitter::AreaType::Top});
    band.Add<Image>({.color = RED});
    inner.Add<SafeAreaFitter>({});
    inner.Add<Image>({.color = GREEN});
    RunFrames();
    EXPECT_EQ(At({5, 715}), Pixel::From(GREEN));
    // The area now ends at y = 640 and begins at x = 40. The pixels at 642 and 638 bracket the
    // upper edge, while x = 5 shows that neither fitter gives way on the left.
    Screen::SetSafeArea({{40, 0}, {960, 640}});
    RunFrames();
    EXPECT_EQ(At({5, 642}), Pixel::From(RED));
    EXPECT_EQ(At({5, 638}), Pixel::From(GREEN));
}

TEST_F(Widgets, ParticlesAreMaskedLikeAnyGraphic) {
    Object& mask = Box(screen, Vec2(100));
    mask.Add<RectMask>();
    Object& sparks = Box(mask, Vec2(10));
    // A motionless particle of size 200 reaches 100 units from the middle, so it is the mask,
    // ending at 50, that separates the samples at 48 and 52.
    sparks.Add<ParticleSystem>({.burst = 1, .speed = 0, .lifetime = 2, .size = 200, .color = RED});
    sparks.Add<ParticleRenderer>({.onScreen = true});
    sparks.Add<UIParticle>({}).Replay();
    RunSeconds(0.5);
    EXPECT_GT(At(MIDDLE + Vec2(48, 0)).r, 80);
    EXPECT_EQ(At(MIDDLE + Vec2(52, 0)).r, 0);
    // 2.5 seconds after the replay the lifetime of 2 is over.
    RunSeconds(2);
    EXPECT_EQ(At(MIDDLE).r, 0);
}

TEST_F(Widgets, AnImageFlows) {
    Bitmap stripes(2, 1, Pixel::From(RED));
    stripes.At(1, 0) = Pixel::From(GREEN);
    Object& box = Box(screen, Vec2(400));
    // Stretched over 400 units, the two texels have their centres 100 units left and right of the
    // middle, where the sample is clear of the seam. The texture repeats because the flow moves
    // its coordinates past the edge.
    box.Add<FlowingRawImage>(
        {.rawImage = box.Add<Image>({.sprite = Sprite::FromTexture(Texture::Create(stripes, {.repeat = true}))}),
         .flowingSpeed_X = 0.5F});
    EXPECT_GT(At(MIDDLE - Vec2(100, 0)).r, 230);
    // Half a texture per second is one of two texels after one second, which brings green to where
    // red was.
    RunSeconds(1);
    EXPECT_GT(At(MIDDLE - Vec2(100, 0)).g, 230);
}

TEST_F(Widgets, ATwinkleFadesUnlessItHasNoCycle) {
    Object& star = Box(screen, Vec2(100));
    auto& image = star.Add<Image>({.color = RED});
    star.Add<SimpleTwinkle>({.image = image, .cycle = 0});
    RunSeconds(2);
    EXPECT_EQ(At(MIDDLE), Pixel::From(RED));
    star.Add<SimpleTwinkle>({.image = image});
    // Asserted, since the wait below counts from the moment of the fade-out.
    ASSERT_TRUE(RunUntil("the image to fade out", 10, [&] { return image.Color().a < 0.05F; }));
    EXPECT_LT(At(MIDDLE).r, 20);
    RunSeconds(1.5);
    // Much blue in an image that began as red shows that the twinkle comes back in another colour.
    EXPECT_GT(At(MIDDLE).b, 235);
}

TEST_F(Widgets, AFastButtonFiresOnceOnTheWayDown) {
    Object& box = Box(screen, Vec2(100));
    auto& button = box.Add<FastButton>();
    int clicks = 0;
    button.OnClick.Add([&] { ++clicks; });
    // The presses come about 0.6, 0.9 and 1.2 seconds in. The second is too close to the first and
    // is dropped. The third is 0.3 after the dropped one but 0.6 after the one that counted, so a
    // dropped press does not restart the wait.
    for (const auto& [pause, expected] : {std::pair(0.6, 1), {0.3, 1}, {0.3, 2}}) {
        RunSeconds(pause);
        Input::PressFinger(0, MIDDLE);
        RunFrames();
        // Checked while the finger is still down; a click that waited for the release would fail
        // here.
        EXPECT_EQ(clicks, expected);
        Input::ReleaseFinger(0);
    }
}

TEST_F(Widgets, TheScalerMatchesOnceAndBouncesDoNotCompound) {
    // The ratios are 1080 / 1200 = 0.9 and 1920 / 2200 = 0.873. The smaller one is expected, as
    // with it the box fits in both directions.
    Object& box = Box(Box(screen, {1080, 1920}), {1200, 2200});
    box.Add<UISimpleRectMatchScaler>();
    RunFrames();
    const Vec3 rest = box.LocalScale();
    EXPECT_FLOAT_EQ(rest.x, 1920.0F / 2200);
    auto& bounce = box.Add<SimpleClickAnimation>({});
    // The second click falls into the first bounce. The scale still peaks at 1.2 times rest, not
    // 1.2 * 1.2 = 1.44, so a bounce must start from the resting scale and not from the current
    // one.
    for (int click = 0; click < 2; ++click) {
        bounce.OnClickButton({});
        RunSeconds(0.07);
        EXPECT_NEAR(box.LocalScale().x / rest.x, 1.2F, 0.02F);
    }
    RunSeconds(0.3);
    EXPECT_EQ(box.LocalScale(), rest);
}

TEST_F(Widgets, AScreenshotLeavesTheCameraAsItWas) {
    auto& camera = Object::Create("Camera").Add<Camera>();
    // Goes through the written file, so the checks cover the encoded picture as well; value()
    // throws if it cannot be decoded.
    const auto shoot = [&] {
        ScreenShotUtil::SaveScene(DataFolder::Path("shots/"), "view", camera, 64);
        return Bitmap::Decode(Files::Read(DataFolder::Path("shots/view.png"))).value();
    };
    EXPECT_GT(shoot().At(32, 63).b, 100);
    EXPECT_FALSE(camera.TargetTexture());
    // With a target already set, the shot shows that texture's red instead of the bluish scene,
    // and the camera still has a target afterwards.
    camera.SetTargetTexture(Texture::Create({64, 64, Pixel::From(RED)}));
    EXPECT_EQ(shoot().At(32, 63), Pixel::From(RED));
    EXPECT_TRUE(camera.TargetTexture());
}

TEST(TextureScaleThreaded, FillsEveryRowEvenFromOneColumn) {
    Bitmap ramp(1, 2, {0, 0, 0, 255});
    ramp.At(0, 1).r = 200;
    const auto texture = Texture::Create(ramp);
    TextureScaleUtil::ChangeScale(texture, 3, 100);
    // Row y reads y / 100 of the way from the first source row to the second, giving 200 * y / 100
    // = 2 * y; the last row therefore holds 198, not 200. Column 2 proves that the single source
    // column fills the new width.
    for (int y = 0; y < 100; ++y) EXPECT_EQ(texture->Pixels().At(2, y).r, 2 * y);
    TextureScaleUtil::ChangeScale(texture, 1, 2, false);
    // Without blending, row 1 of 2 takes source row 100 / 2 = 50, whose red is 2 * 50 = 100.
    EXPECT_EQ(texture->Pixels().At(0, 1).r, 100);
}

}
