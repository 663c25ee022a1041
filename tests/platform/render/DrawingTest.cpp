/*
 * Draws small scenes into an offscreen window and judges culling, sorting, blending, haze,
 * outlines, scaling and the reuse of earlier pictures by the pixels that come out. Most scenes are
 * flat glowing cards at known places, and the camera itself turns a point of the world into the
 * pixel to look at, so its arithmetic is held to what is drawn. Where a shortcut is tried, the
 * same thing is drawn in two ways or in several frames and the pictures are compared; two caches
 * are also driven by hand, frame by frame. The order of calls matters: a capture draws anew, and
 * what is reused or counted depends on what was drawn before it. The tests at the end do without
 * the shared window and camera.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/render/AdaptiveQuality.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawGate.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/ParticleRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QuadList.h"
#include "platform/render/Rehearsal.h"
#include "platform/render/gles/LayerCache.h"
#include "platform/render/gles/RenderTarget.h"
#include "platform/render/gles/StillWorld.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/system/Screen.h"
#include "platform/system/Window.h"
#include "support/Frames.h"

namespace Platform {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

// Compares a pixel with a colour, channel by channel and alpha included. The slack of 0.04 is
// about ten levels of 255, enough for rounding in a blend but far less than the steps between the
// colours that the tests tell apart.
MATCHER_P(Is, color, "") {
    const Color gap = arg.ToColor() - color;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < 0.04F;
}

// Glowing paint takes no light, so a card shows the very colour it was given and a blend can be
// worked out by hand. The builder runs when the mesh is first needed, after this function has
// returned, which is why it holds copies of the colour and size.
Mesh Card(Color color, Vec2 size = Vec2(1)) {
    return Mesh([=](MeshBuilder& b) { b.Panel({}, size, Paint::Glow(color)); });
}

// The object returned lives on in the scene, and callers go on to move it, turn it, put it under a
// parent or destroy it through the reference.
Object& Show(Mesh mesh, Vec3 position) {
    Object& object = Object::Create("Thing");
    object.SetPosition(position);
    object.Add<MeshRenderer>(std::move(mesh));
    return object;
}

/// The most that any channel of one pixel differs from the other's, in levels of 255.
int Unlike(Pixel one, Pixel other) {
    // Channels are widened to int before they are subtracted, so a darker first pixel gives a
    // negative gap for abs to turn round, not one that wraps.
    return std::max(
        {std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b), std::abs(one.a - other.a)});
}

/// The same over two pictures of one size.
int MostUnlike(const Bitmap& one, const Bitmap& other) {
    // The bounds come from the first picture alone, so the second must be at least as large.
    // Pictures without pixels count as alike, since the answer starts at 0.
    int most = 0;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) most = std::max(most, Unlike(one.At(x, y), other.At(x, y)));
    }
    return most;
}

/// How many pixels of one picture differ from the other's by more than `levels`.
int CountUnlike(const Bitmap& one, const Bitmap& other, int levels) {
    // For comparisons in which a few pixels along an edge may differ greatly, which the largest
    // gap alone would report as a failure. A gap of exactly `levels` is still let pass.
    int unlike = 0;
    for (int y = 0; y < one.Height(); ++y) {
        for (int x = 0; x < one.Width(); ++x) unlike += Unlike(one.At(x, y), other.At(x, y)) > levels ? 1 : 0;
    }
    return unlike;
}

// Gives each test a fresh 960 by 720 window and a camera that starts at the origin, looking along
// +z with x to the right and y up. The positions used in the tests count on that.
class Drawing : public testing::Test {
protected:
    // Draws the whole scene again at each call, so a change made just before it is seen, and the
    // statistics read after it are those of this capture. The projected point is cut down to whole
    // pixels, and `pixelsRight` then steps sideways from it, which is how the tests look just past
    // an edge.
    Pixel SeenAt(Vec3 world, int pixelsRight = 0) {
        const Vec3 at = camera.WorldToScreenPoint(world);
        return Graphics::Capture().At(static_cast<int>(at.x) + pixelsRight, static_cast<int>(at.y));
    }

    // Members are made in the order they are declared, so the window is open before the camera is
    // created. The camera is a reference to a component of its object and not something that the
    // fixture owns.
    std::unique_ptr<Window> window = Window::Open({.width = 960, .height = 720, .offscreen = true});
    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(Drawing, SolidThingsHideAndGlassBlendsInDepthOrderWhereTheCameraSaysTheyAre) {
    camera.GetObject().SetEulerAngles({5, -10, 0});
    // The nearer glass is added before the farther, and both before the solid card behind them, so
    // the right blend comes out only if drawing sorts by depth and not by the order of creation.
    Show(Card(GREEN.WithAlpha(0.5F)), {-1, 0, 3});
    Show(Card(BLUE.WithAlpha(0.5F)), {-1, 0, 3.1F});
    Show(Card(RED, {20, 20}), {0, 0, 4});
    Show(Card(BLUE), {1, 1, 5});
    // A scale of -1 mirrors the card and reverses the winding of its triangles; it must still show
    // its face and not be left out as a back.
    Show(Card(GREEN), {0, 1, 3}).SetLocalScale({-1, 1, 1});
    // Worked from the back: blue glass over red gives (0.5, 0, 0.5), and green glass over that
    // gives (0.25, 0.5, 0.25). Blended the other way round it would be (0.25, 0.25, 0.5).
    EXPECT_THAT(SeenAt({-1, 0, 3}), Is(Color{0.25F, 0.5F, 0.25F}));
    // The blue card at a depth of 5 reaches from 0.5 to 1.5 across, so this point lies on it, but
    // the red card at a depth of 4 hides it.
    EXPECT_THAT(SeenAt({1.3F, 1, 5}), Is(RED));
    EXPECT_THAT(SeenAt({0, 1, 3}), Is(GREEN));

    // From wide to tall, so a camera that kept its old proportions would send the point to the
    // wrong pixel. The ray made from that pixel must lead back to the point, which holds the two
    // conversions to being each other's inverse.
    window->Resize(360, 640);
    EXPECT_THAT(SeenAt({0, 1, 3}), Is(GREEN));
    const Ray ray = camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint({0, 1, 3})));
    EXPECT_LT(Distance(ray.direction, Normalized(Vec3(0, 1, 3))), 1e-4F);
}

TEST_F(Drawing, TheSkyFadesToTheHorizonWhoseColourFillsAllBelowIt) {
    Lighting lighting;
    lighting.zenith = BLUE;
    lighting.horizon = RED;
    Graphics::SetLighting(lighting);
    // Looks fifty metres out in a direction so many degrees above the level, straight ahead. With
    // nothing else in the scene, what shows there is the sky or what fills the window below it.
    const auto seenAtElevation = [&](float degrees) {
        const float radians = glm::radians(degrees);
        return SeenAt(Vec3(0, std::sin(radians), std::cos(radians)) * 50.0F);
    };

    // A negative turn about x tips the view up, and a positive one, as the 60 further down, tips
    // it towards the ground.
    camera.GetObject().SetEulerAngles({-5, 0, 0});
    EXPECT_THAT(seenAtElevation(-5), Is(RED));
    EXPECT_THAT(seenAtElevation(0.5F), Is(RED));
    const Color high = seenAtElevation(25).ToColor();
    EXPECT_GT(high.b, 0.5F);
    EXPECT_GT(high.r, 0.1F) << "a smooth fade, not a hard line";

    // Looking down, no sky is drawn, and what shows is still the horizon's colour.
    camera.GetObject().SetEulerAngles({60, 0, 0});
    EXPECT_THAT(seenAtElevation(-45), Is(RED));
    // The lighting belongs to Graphics as a whole and not to this camera or window, so it is put
    // back to its defaults when the test is done.
    Graphics::SetLighting({});
}

TEST_F(Drawing, HazeVeilsWhatLiesBeyondWhereItBeginsAndLeavesTheRestAsItIs) {
    Lighting lighting;
    lighting.horizon = BLUE;
    lighting.hazeStart = 10;
    // The share of haze is the distance beyond the start times this. At 14 metres it is (14 - 10)
    // * 0.05 = 0.2, so red keeps 0.8 and takes 0.2 of the horizon's blue. At 40 it would come to
    // 1.5, and is held at 0.6.
    lighting.hazePerMetre = 0.05F;
    Graphics::SetLighting(lighting);
    Show(Card(RED), {-2, 0, 5});
    Show(Card(RED), {-2, 0, 14});
    Show(Card(RED), {2, 0, 40});
    // Reaching into the haze, though its near end is clear of it.
    Show(Mesh([](MeshBuilder& b) { b.Floor({}, {2, 26}, Paint::Glow(RED)); }), {0, -1, 18});
    // Near where it stands, but with a hand held out far into the haze.
    Object& figure = Object::Create("Figure");
    // With the figure at (4, -2, 5) the hand comes to (4, 0, 30), twenty metres into the haze. A
    // decision made from the figure's own place, at a depth of 5, would leave the hand clear.
    Object& hand = figure.AddChild("Hand", {0, 2, 25});
    figure.SetPosition({4, -2, 5});
    figure.Add<MeshRenderer>({.mesh = Mesh([](MeshBuilder& b) { b.Joint(1).Sphere({}, 0.6F, Paint::Glow(RED)); }),
                              .joints = {figure, hand}});

    const Pixel clear = SeenAt({-2, 0, 5});
    EXPECT_THAT(clear, Is(RED));
    // Held to the exact pixel and not to a near colour: before the haze begins, a mesh that
    // reaches into it must look just like one that never does.
    EXPECT_EQ(SeenAt({0, -1, 6}), clear) << "the floor's near end";
    EXPECT_THAT(SeenAt({-2, 0, 14}), Is(Color{0.8F, 0, 0.2F}));
    EXPECT_THAT(SeenAt({2, 0, 40}), Is(Color{0.4F, 0, 0.6F})) << "never thicker than that";
    EXPECT_THAT(SeenAt({4, 0, 30}), Is(Color{0.4F, 0, 0.6F})) << "the hand";
    Graphics::SetLighting({});
}

TEST_F(Drawing, WhatCannotBeSeenIsNeitherBuiltNorPosedNorDrawn) {
    int builds = 0, poses = 0;
    bool isOpen = false;
    Object& room = Object::Create("Room");
    // The gate is put on the room and the card under the room, so what is shut off is the children
    // of the gated object.
    room.Add<DrawGate>({[&](Vec3) { return isOpen; }});
    // The builder counts its runs. It paints with a plain colour and not a glowing one, as here it
    // matters whether the mesh is built and not how it looks.
    Show(Mesh([&](MeshBuilder& b) { ++builds, b.Panel({}, Vec2(1), RED); }), {0, 0, 3}).SetParent(room);

    Object& figure = Object::Create("Figure");
    Object& hand = figure.AddChild("Hand");
    // Behind the eye, so this figure is left out for being out of view, while the card is left out
    // for its shut gate. The two reasons are tried in one scene.
    figure.SetPosition({0, 0, -9});
    figure.Add<MeshRenderer>({.mesh = Mesh([](MeshBuilder& b) { b.Joint(1).Sphere({}, 0.2F, Paint::Glow(GREEN)); }),
                              .joints = {figure, hand},
                              .beforeDraw = [&] {
                                  // Posing happens just before drawing, so the hand's place is
                                  // known only once the figure is found to be in view. The green
                                  // seen at (1, 1, 4) is the figure at (0, 0, 4) with this offset,
                                  // which shows that the pose reached the same frame.
                                  ++poses, hand.SetLocalPosition({1, 1, 0});
                              }});
    Testing::RunFrames(2);
    EXPECT_EQ(builds + poses, 0);
    EXPECT_EQ(Graphics::Stats().draws, 1) << "the sky";

    isOpen = true;
    figure.SetPosition({0, 0, 4});
    Testing::RunFrames(2);
    // Two frames were run with the gate open, and the mesh was still built just once.
    EXPECT_EQ(builds, 1);
    // The sky, the card in the room and the figure.
    EXPECT_EQ(Graphics::Stats().draws, 3);
    EXPECT_THAT(SeenAt({1, 1, 4}), Is(GREEN));
}

TEST_F(Drawing, WhatIsSeenThroughOpeningsIsDrawnWithinThemAloneAndOnce) {
    // Two windows side by side in a wall at z = 2, and a third that overlaps the right one.
    static constexpr Bounds WINDOWS[] = {{{-1, -0.5F, 1.9F}, {-0.4F, 0.5F, 2.1F}},
                                         {{0.4F, -0.5F, 1.9F}, {1, 0.5F, 2.1F}},
                                         {{0.8F, -0.2F, 1.9F}, {1.3F, 0.2F, 2.1F}}};
    bool isBehindTheWall = true;
    Object& street = Object::Create("Street");
    street.Add<DrawGate>(
        {.isOpen = [](Vec3) { return true; },
         .openings = [&](Vec3) { return isBehindTheWall ? std::span(WINDOWS) : std::span<const Bounds>(); }});
    Show(Card(RED, {20, 20}), {0, 0, 5}).SetParent(street);
    Show(Card(GREEN.WithAlpha(0.5F), {20, 20}), {0, 0, 4}).SetParent(street);
    // Green glass once over red. If the overlap of two windows were drawn twice, the glass would
    // go on twice and give (0.25, 0.75, 0), which is why the street is half transparent.
    const Color seen{0.5F, 0.5F, 0};

    EXPECT_THAT(SeenAt({-1.8F, 0, 5}), Is(seen)) << "through the left window";
    EXPECT_THAT(SeenAt({1.8F, 0, 5}), Is(seen)) << "through the right window";
    EXPECT_THAT(SeenAt({2.3F, 0, 5}), Is(seen)) << "where two windows overlap";
    EXPECT_THAT(SeenAt({3, 0, 5}), Is(seen)) << "through the third";
    EXPECT_THAT(SeenAt({0, 0, 5}), testing::Not(Is(seen))) << "between the windows";
    EXPECT_THAT(SeenAt({-3.2F, 0, 5}), testing::Not(Is(seen))) << "beside them";
    // Turned to look along +x, with the cards still in view and the windows not. The gate says it
    // is open, but no opening can be seen, so nothing of the street may be drawn.
    camera.GetObject().SetEulerAngles({0, 90, 0});
    EXPECT_THAT(SeenAt({8, 0, 5}), testing::Not(Is(seen))) << "with the windows out of sight";
    EXPECT_EQ(Graphics::Stats().draws, 1) << "the sky";

    isBehindTheWall = false;
    EXPECT_THAT(SeenAt({8, 0, 5}), Is(seen));
    camera.GetObject().SetEulerAngles({0, 0, 0});
    EXPECT_THAT(SeenAt({0, 0, 5}), Is(seen));
}

TEST_F(Drawing, AWorldDrawnSmallerIsStretchedOverTheWindowUnderScreenLayersThatStaySharp) {
    static constexpr Bounds WINDOW{{-1, -0.5F, 1.9F}, {-0.4F, 0.5F, 2.1F}};
    Object& street = Object::Create("Street");
    street.Add<DrawGate>({.isOpen = [](Vec3) { return true; }, .openings = [](Vec3) { return std::span(&WINDOW, 1); }});
    Show(Card(RED, {20, 20}), {0, 0, 5}).SetParent(street);
    // This card is not under the gate, so it shows wherever the window does not let the nearer red
    // one through.
    Show(Card(GREEN, {20, 20}), {0, 0, 6});
    Show(Card(BLUE), {1, 0, 3});
    QuadList layer;
    // The second and third arguments are half the width and half the height, so this quad runs
    // from x = 100 to 101 and fills the one column of pixels 100. Stretched along with the world,
    // it would spill into its neighbours.
    layer.Add({100.5F, 150, 0}, RIGHT * 0.5F, UP * 100.0F, BLUE);
    Graphics::OnDraw.Add(&camera, [&](DrawQueue& queue) { queue.AddScreen(layer, Mat4(1), 0); });

    const Quality reduced = AdaptiveQuality::LEVELS.back();
    ASSERT_LT(reduced.scale, 1);
    // The same scene at both qualities, with nothing changed between, so the two pictures may
    // differ only through how they were drawn.
    const Bitmap full = Graphics::Capture(FULL_QUALITY), small = Graphics::Capture(reduced);
    const Vec3 blue = camera.WorldToScreenPoint({1, 0, 3}), seen = camera.WorldToScreenPoint({-1.8F, 0, 5});
    const Vec3 between = camera.WorldToScreenPoint({0, 0, 5});
    for (const Bitmap* picture : {&full, &small}) {
        const auto at = [&](Vec3 point) { return picture->At(static_cast<int>(point.x), static_cast<int>(point.y)); };
        EXPECT_THAT(at(blue), Is(BLUE)) << "where the camera says";
        EXPECT_THAT(at(seen), Is(RED)) << "through the window";
        EXPECT_THAT(at(between), Is(GREEN)) << "beside it";
        EXPECT_THAT(picture->At(100, 150), Is(BLUE)) << "a line one pixel wide";
        EXPECT_THAT(picture->At(99, 150), Is(GREEN));
        EXPECT_THAT(picture->At(101, 150), Is(GREEN));
    }
    // The window's edge is a step in the full picture, and a slope over the width of a stretched pixel.
    const auto softness = [&](const Bitmap& picture) {
        int blended = 0;
        for (int x = static_cast<int>(seen.x); x < static_cast<int>(between.x); ++x) {
            const float red = picture.At(x, static_cast<int>(seen.y)).ToColor().r;
            blended += red > 0.1F && red < 0.9F ? 1 : 0;
        }
        return blended;
    };
    EXPECT_EQ(softness(full), 0);
    EXPECT_GE(softness(small), 1);
}

TEST_F(Drawing, AWorldWithoutAntiAliasingIsDrawnStraightIntoTheWindowWithDepthAndOutline) {
    // Only a hundredth of a metre behind the red card, so a coarse depth buffer would let the blue
    // through.
    Show(Card(BLUE, {20, 20}), {0, 0, 3.01F});
    Show(Card(GREEN.WithAlpha(0.5F)), {-1, 0, 2.5F});
    Object& thing = Show(Card(RED), {0, 0, 3});
    Outline& outline = thing.Add<Outline>();
    outline.SetColor(GREEN);
    outline.SetEnabled(true);
    const auto at = [&](const Bitmap& picture, Vec3 world, int pixelsRight = 0) {
        const Vec3 pixel = camera.WorldToScreenPoint(world);
        return picture.At(static_cast<int>(pixel.x) + pixelsRight, static_cast<int>(pixel.y));
    };
    // Goes through every level, as the way from the world to the window differs among them while
    // depth, outline and glass must hold in each.
    for (const Quality& quality : AdaptiveQuality::LEVELS) {
        const Bitmap picture = Graphics::Capture(quality);
        EXPECT_THAT(at(picture, {0, 0, 3}), Is(RED)) << "in front of what is behind, at scale " << quality.scale;
        // Softened a little where the world is stretched.
        EXPECT_GT(at(picture, {0.5F, 0, 3}, 3).ToColor().g, 0.85F) << "its outline, at scale " << quality.scale;
        EXPECT_THAT(at(picture, {0.5F, 0, 3}, 12), Is(BLUE)) << "beyond the outline";
        EXPECT_THAT(at(picture, {-1, 0, 2.5F}), Is(Color{0, 0.5F, 0.5F})) << "through glass";
    }
}

TEST_F(Drawing, TheSkyOfTheOutdoorsShowsThroughItsOpeningsAloneAndNotAtAllWhileItIsShut) {
    static constexpr Bounds WINDOW{{-0.5F, -0.5F, 1.9F}, {0.5F, 0.5F, 2.1F}};
    Lighting lighting;
    // One colour from top to bottom, so the check does not depend on how high in the sky the
    // window looks.
    lighting.zenith = lighting.horizon = BLUE;
    Graphics::SetLighting(lighting);
    bool isOpen = true;
    Object::Create("Outdoors")
        .Add<DrawGate>({.isOpen = [&](Vec3) { return isOpen; },
                        .openings = [](Vec3) { return std::span(&WINDOW, 1); },
                        .holdsSky = true});

    EXPECT_THAT(SeenAt({0, 0, 5}), Is(BLUE)) << "through the window";
    // No sky is drawn outside the opening, so the window's clear colour is what remains there,
    // with an alpha of 0.
    EXPECT_THAT(SeenAt({3, 0, 5}), Is(Color::Clear())) << "beside it";
    isOpen = false;
    EXPECT_THAT(SeenAt({0, 0, 5}), Is(Color::Clear()));
    // Read straight after the capture with the gate shut: even the sky, which is otherwise drawn
    // in an empty scene, has gone.
    EXPECT_EQ(Graphics::Stats().draws, 0);
}

TEST_F(Drawing, AnOutlineGoesRoundChildMeshesAndNeverOverThem) {
    Show(Card(BLUE, {20, 20}), {0, 0, 3.01F});
    Object& thing = Show(Card(RED), {0, 0, 3});
    // The part is 1 wide about x = 0.5, so it reaches from 0 to 1 and sticks out beyond the
    // parent, whose edge is at 0.5. The shape to be outlined therefore ends at x = 1.
    thing.AddChild("Part", {0.5F, 0, 0}).Add<MeshRenderer>(Card(RED, {1, 0.5F}));
    Outline& outline = thing.Add<Outline>();
    outline.SetColor(GREEN);
    // Added but not yet enabled with its colour set, the outline must leave the background as it
    // was.
    EXPECT_THAT(SeenAt({1, 0, 3}, 2), Is(BLUE));

    outline.SetEnabled(true);
    EXPECT_THAT(SeenAt({1, 0, 3}, 2), Is(GREEN));
    EXPECT_THAT(SeenAt({1, 0, 3}, 9), Is(BLUE));
    EXPECT_THAT(SeenAt({1, 0, 3}, -2), Is(RED));
    // Just past the parent's own edge but on the part. If the outline were drawn round each mesh
    // by itself, green would show here.
    EXPECT_THAT(SeenAt({0.5F, 0, 3}, 2), Is(RED));
}

TEST_F(Drawing, WhatALargePanelHidesOfTheWorldAndOfTheLayersUnderItIsLeftOutAndNoMore) {
    Show(Card(RED, {20, 20}), {0, 0, 5});
    QuadList hud, popup;
    hud.Add({200, 360, 0}, RIGHT * 100.0F, UP * 60.0F, GREEN);
    // Half black over the whole window, from 0 to 960 and from 0 to 720. The white panel added
    // next spans x from 200 to 760 and y from 100 to 620, and these limits are what the pixels
    // checked below lie on either side of.
    popup.Add({480, 360, 0}, RIGHT * 480.0F, UP * 360.0F, Color::Black().WithAlpha(0.5F));
    popup.Add({480, 360, 0}, RIGHT * 280.0F, UP * 260.0F, Color::White());
    popup.Add({480, 360, 0}, RIGHT * 80.0F, UP * 20.0F, BLUE);
    Graphics::OnDraw.Add(&camera, [&](DrawQueue& queue) {
        // Queued in the reverse of how they are to show, so the last argument, the order of the
        // layers, has to put the popup over the hud.
        queue.AddScreen(popup, Mat4(1), 1);
        queue.AddScreen(hud, Mat4(1), 0);
    });

    for (const Quality& quality : {FULL_QUALITY, AdaptiveQuality::LEVELS.back()}) {
        const Bitmap picture = Graphics::Capture(quality);
        // The hud's quad runs from x = 100 to 300 and is half under the panel. Column 199 is the
        // last that must still be drawn and dimmed, and column 200 the first that the panel
        // covers.
        EXPECT_THAT(picture.At(199, 360), Is(Color{0, 0.5F, 0}))
            << "a layer under the blind, at scale " << quality.scale;
        EXPECT_THAT(picture.At(200, 360), Is(Color::White())) << "the panel over it";
        EXPECT_THAT(picture.At(480, 99), Is(Color{0.5F, 0, 0})) << "the world under the blind";
        EXPECT_THAT(picture.At(480, 100), Is(Color::White()));
        EXPECT_THAT(picture.At(480, 360), Is(BLUE)) << "what the panel holds";
        // The last pixel inside the panel's far corner, and then the first outside it. Leaving out
        // one row or column too many of the world would show here.
        EXPECT_THAT(picture.At(759, 619), Is(Color::White()));
        EXPECT_THAT(picture.At(760, 620), Is(Color{0.5F, 0, 0}));
    }
}

TEST_F(Drawing, WhatABlindCoversShowsAsThoughTheBlindWereDrawnOverIt) {
    // Glass, a lit card brighter than white, a picture and a stroke under the blind, and a panel over it. A blind that
    // is a picture of one colour is drawn as it is, which is the picture to match.
    Show(Card(RED, {20, 20}), {0, 0, 6});
    Show(Card(GREEN.WithAlpha(0.5F)), {0.5F, 0, 3});
    Lighting lighting;
    lighting.key = Color::White();
    Graphics::SetLighting(lighting);
    Show(Mesh([](MeshBuilder& b) { b.Panel({}, Vec2(1), Color::White()); }), {-1, 0.5F, 3});
    Show(Mesh([](MeshBuilder& b) { b.Panel({}, Vec2(1), Color::White()); }), {-1, -0.8F, 3})
        .SetEulerAngles({0, 180, 0});
    Bitmap ringed(32, 32, Pixel{230, 120, 30, 170});
    // A clear line cut through a picture that is see-through elsewhere, so that its texels differ
    // in both colour and alpha.
    for (int x = 8; x < 24; ++x) ringed.At(x, 16) = {};
    const auto picture = Texture::Create(ringed, {.mipmaps = true});
    const auto white = Texture::Create({1, 1, Pixel::From(Color::White())});
    const Color navy = Color::Hex(0x24324A, 0.55F);
    QuadList hud, popup;
    // Both ways have the same quads and colours; they differ only in whether the blind's style has
    // a white texture of one texel or none. A style holds for the quads added after it, so the
    // order of these calls decides what each quad looks like.
    const auto fill = [&](bool isPicture) {
        hud.Clear();
        hud.Add({200, 360, 0}, RIGHT * 100.0F, UP * 60.0F, BLUE.WithAlpha(0.7F));
        hud.SetStyle({.texture = picture});
        hud.Add({700, 200, 0}, RIGHT * 90.3F, UP * 70.6F, Color::White());
        hud.SetStyle({.texture = Texture::White(), .rim = Color::Black()});
        hud.Add({650, 500, 0}, RIGHT * 60.0F, UP * 10.0F, RED);
        popup.Clear();
        popup.SetStyle({.texture = isPicture ? white : nullptr});
        popup.Add({480, 360, 0}, RIGHT * 480.0F, UP * 360.0F, navy);
        popup.SetStyle({});
        popup.Add({480, 360, 0}, RIGHT * 200.0F, UP * 100.0F, Color::White());
    };
    Graphics::OnDraw.Add(&camera, [&](DrawQueue& queue) {
        queue.AddScreen(popup, Mat4(1), 1);
        queue.AddScreen(hud, Mat4(1), 0);
    });

    // With the camera off there is no world, and the blind lies over other layers alone.
    for (const bool hasCamera : {true, false}) {
        camera.SetEnabled(hasCamera);
        // Only a blind that is not a picture keeps edges from being smoothed.
        for (const Quality& quality : {AdaptiveQuality::LEVELS[1], AdaptiveQuality::LEVELS.back()}) {
            fill(true);
            // Drawn first with the blind as a picture, then without, in the same scene and at the
            // same quality, so that any gap comes from how the blind is handled.
            const Bitmap drawn = Graphics::Capture(quality);
            fill(false);
            const Bitmap shown = Graphics::Capture(quality);
            // Rounded to whole levels of 255 once more or once less.
            EXPECT_LE(MostUnlike(drawn, shown), 2) << "with a camera: " << hasCamera << ", at scale " << quality.scale;
            EXPECT_THAT(shown.At(480, 360), Is(Color::White())) << "the panel over it";
        }
    }
    Graphics::SetLighting({});
}

TEST_F(Drawing, AScreenLayerIsPicturedOnceItIsDrawnAlikeInTwoFramesWhereItsQuadsWouldCostMore) {
    const glm::ivec2 screen(960, 720);
    QuadList panel, dot;
    for (int card = 0; card < 4; ++card) {
        panel.Add({200, 200, 0}, RIGHT * 150.0F, UP * 100.0F, Color::White());
        panel.Add({200, 200, 0}, RIGHT * 120.0F, UP * 80.0F, BLUE.WithAlpha(0.5F));
    }
    dot.Add({600, 600, 0}, RIGHT * 5.0F, UP * 5.0F, RED);
    LayerCache cache;
    // Counts the quads as a quarter of the vertices, four to a quad. Started from 1 instead of 0,
    // the same list makes another layer.
    const auto find = [&](const QuadList& quads, int first = 0) {
        return cache.Find(quads, Mat4(1), first, static_cast<int>(quads.Vertices().size() / 4), screen);
    };

    EXPECT_FALSE(find(panel)) << "first drawn";
    EXPECT_FALSE(find(dot));
    // The cache tells frames apart by this call alone. Without it the second search would fall in
    // the same frame as the first and prove nothing about being drawn alike in two.
    cache.NextFrame();
    LayerCache::Layer* const pictured = find(panel);
    ASSERT_TRUE(pictured) << "drawn alike";
    EXPECT_FALSE(find(dot)) << "not worth a picture";
    EXPECT_FALSE(find(panel, 1)) << "some of its quads are another layer";
    // The quads span x from 50 to 350 and y from 100 to 300. Widened to cells of sixteen that is
    // 48 to 352 and 96 to 304, hence an origin of (48, 96) and a size of 304 by 208.
    EXPECT_EQ(pictured->origin, glm::ivec2(48, 96));
    EXPECT_EQ(pictured->size, glm::ivec2(304, 208)) << "the cells that it reaches, sixteen pixels a side";
    // Gives the layer its texture and makes that the target of drawing, so the window is bound
    // again afterwards. The texture's name is noted to be recognised later.
    cache.BeginPicture(*pictured);
    const GLuint picture = pictured->picture;
    RenderTarget::BindWindow();
    cache.NextFrame();
    EXPECT_EQ(find(panel), pictured);

    // One more quad in the same list is enough to make it another layer.
    panel.Add({200, 200, 0}, RIGHT * 10.0F, UP * 10.0F, RED);
    EXPECT_FALSE(find(panel)) << "changed";
    // Two frames pass, the second with no search for the panel between them, so that what was kept
    // for it is dropped.
    cache.NextFrame();
    cache.NextFrame();
    // Built again just as it was at the start, so the miss that follows can come only from the
    // layer having been let go, not from a change in its quads.
    panel.Clear();
    for (int card = 0; card < 4; ++card) {
        panel.Add({200, 200, 0}, RIGHT * 150.0F, UP * 100.0F, Color::White());
        panel.Add({200, 200, 0}, RIGHT * 120.0F, UP * 80.0F, BLUE.WithAlpha(0.5F));
    }
    EXPECT_FALSE(find(panel)) << "a layer not drawn in the last frame is let go";
    cache.NextFrame();
    LayerCache::Layer* const again = find(panel);
    ASSERT_TRUE(again);
    cache.BeginPicture(*again);
    RenderTarget::BindWindow();
    // The layer was forgotten but its texture was not: a new layer of the same size takes it over
    // instead of having another made.
    EXPECT_EQ(again->picture, picture) << "its picture, kept for another of its size";
}

TEST_F(Drawing, AScreenLayerDrawnFromItsPictureShowsAsItsQuadsAndAChangeShowsAtOnce) {
    Show(Card(RED, {20, 20}), {0, 0, 5});
    Bitmap ringed(32, 32, Pixel{230, 120, 30, 170});
    for (int x = 8; x < 24; ++x) ringed.At(x, 16) = {};
    const auto picture = Texture::Create(ringed, {.mipmaps = true});
    QuadList hud;
    const auto fill = [&](Color badge) {
        hud.Clear();
        hud.Add({200, 300, 0}, RIGHT * 150.3F, UP * 100.6F, Color::White().WithAlpha(0.8F));
        hud.Add({200, 300, 0}, RIGHT * 120.0F, UP * 80.0F, BLUE.WithAlpha(0.5F));
        hud.SetStyle({.texture = picture});
        hud.Add({210.5F, 310.25F, 0}, RIGHT * 90.3F, UP * 70.6F, Color::White());
        // The badge spans x from 210 to 290, and the clip cuts it at 230.5, within a pixel. Column
        // 225, checked at the end, is on the part that is left.
        hud.SetStyle({.clip = Rect{{0, 0}, {230.5F, 720}}});
        hud.Add({250, 300, 0}, RIGHT * 40.0F, UP * 40.0F, badge);
        hud.SetStyle({.texture = Texture::White(), .rim = Color::Black()});
        hud.Add({700, 500, 0}, RIGHT * 60.0F, UP * 10.0F, RED);
    };
    Graphics::OnDraw.Add(&camera, [&](DrawQueue& queue) { queue.AddScreen(hud, Mat4(1), 0); });

    fill(GREEN);
    // The first capture has no earlier frame to be like, so it is drawn from the quads, and the
    // later ones are measured against it.
    const Bitmap drawn = Graphics::Capture();
    // Layers that are blended into a picture first are rounded to whole levels of 255 once more.
    for (int frame = 0; frame < 3; ++frame) EXPECT_LE(MostUnlike(drawn, Graphics::Capture()), 2) << "frame " << frame;
    fill(Color::White());
    // The very first capture after the change. A picture kept from the frames before would still
    // show the green badge.
    EXPECT_THAT(Graphics::Capture().At(225, 300), Is(Color::White())) << "the badge, changed";
}

TEST_F(Drawing, ALayerOfTheWorldDrawnFromItsPictureShowsAsItsQuadsBehindWhatStandsBeforeIt) {
    Show(Card(RED, {20, 20}), {0, 0, 8});
    Show(Card(GREEN, {0.4F, 0.4F}), {0.3F, 0.1F, 3});
    QuadList monitor;
    // The same two quads three times over, so that drawing them costs more than one picture would.
    for (int card = 0; card < 3; ++card) {
        monitor.Add(Vec3(0), RIGHT * 100.0F, UP * 60.0F, Color::White());
        monitor.Add({10, 5, 0}, RIGHT * 60.0F, UP * 30.0F, BLUE.WithAlpha(0.6F));
    }
    monitor.SetStyle({.texture = Texture::White()});
    monitor.Add({-40, -20, 0}, RIGHT * 30.0F, UP * 20.0F, RED.WithAlpha(0.7F));
    // Turned a little, a metre wide, with the eye looking at it from one side; and another seen from behind, as a
    // mirror of its face, after the meshes have been drawn with their backs left out.
    const Mat4 toWorld = Compose({0, 0, 5}, Euler(0, 25, 0), Vec3(0.01F));
    // The negative x scale turns the monitor's winding round, so it shows only if layers are drawn
    // from both sides, whatever the meshes before them left set.
    const Mat4 mirrored = Compose({-1.2F, 0.6F, 5}, Euler(0, -20, 0), Vec3(-0.01F, 0.01F, 0.01F));
    Graphics::OnDraw.Add(&camera, [&](DrawQueue& queue) {
        queue.AddWorld(monitor, toWorld, 0);
        queue.AddWorld(monitor, mirrored, 0);
    });

    // Only a world that is not anti-aliased has its layers pictured.
    for (const Quality& quality : {AdaptiveQuality::LEVELS[1], AdaptiveQuality::LEVELS.back()}) {
        const Bitmap drawn = Graphics::Capture(quality);
        // The picture is drawn into with its own origin among the pixels, and at a corner of a quad its edge may
        // fall a hair apart, and a pixel with it.
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_LE(CountUnlike(drawn, Graphics::Capture(quality), 2), 16)
                << "frame " << frame << ", " << quality.scale;
    }
    EXPECT_THAT(SeenAt({0.3F, 0.1F, 3}), Is(GREEN)) << "what stands before it";
}

TEST_F(Drawing, TheWorldsStillMeshesArePicturedOnceTheyStandStillAndLetGoWhenOneMoves) {
    using Plan = StillWorld::Plan;
    const auto wall = std::make_shared<MeshData>(), person = std::make_shared<MeshData>();
    // The parts are made before any draw points at one. Resizing the vector later would move them
    // and leave those pointers hanging.
    wall->parts.resize(2);
    person->parts.resize(1);
    const auto draw = [&](const std::shared_ptr<MeshData>& mesh, size_t part, Vec3 at, int triangles) {
        return StillWorld::Draw{.mesh = mesh,
                                .part = &mesh->parts[part],
                                .pose = {Compose(at, NO_ROTATION, Vec3(1))},
                                .triangles = triangles};
    };
    const StillWorld::Scene scene{.view = camera.ViewFor({960, 720})};
    StillWorld stills;
    std::vector<bool> pictured;
    // The person stands between the wall's two parts in the list, so the answers in `pictured`,
    // one for each draw in the same order, have to skip over the middle one.
    const auto look = [&](Vec3 personAt, std::vector<StillWorld::Draw> more = {}) {
        std::vector<StillWorld::Draw> draws{draw(wall, 0, Vec3(0), 9000), draw(person, 0, personAt, 4000),
                                            draw(wall, 1, Vec3(0), 3000)};
        draws.insert(draws.end(), more.begin(), more.end());
        return stills.Look(scene, draws, pictured);
    };

    EXPECT_EQ(look({0, 0, 1}), Plan::DrawAll);
    EXPECT_EQ(look({0, 0, 2}), Plan::DrawAll) << "alike in two frames";
    // The wall's parts make 12000 still triangles against 4000 that move. They are first seen in
    // one look, alike in the second, and painted into the picture in the third; from the fourth it
    // is put back.
    EXPECT_EQ(look({0, 0, 3}), Plan::Paint) << "the same ones alike in three";
    EXPECT_EQ(pictured, std::vector<bool>({true, false, true})) << "what moves is drawn each time";
    EXPECT_EQ(look({0, 0, 4}), Plan::PutBack);
    EXPECT_EQ(pictured, std::vector<bool>({true, false, true}));

    StillWorld::Draw masking = draw(wall, 1, Vec3(0), 3000);
    masking.masksOutline = true;
    // The added draw is the same part in the same place as one already in the picture. It still
    // gets false, and its presence does not spoil the picture for the others.
    EXPECT_EQ(look({0, 0, 5}, {masking}), Plan::PutBack);
    EXPECT_EQ(pictured, std::vector<bool>({true, false, true, false})) << "what masks the outline is always drawn";

    StillWorld::Draw tinted = draw(wall, 1, Vec3(0), 3000);
    tinted.tint = Vec4(1, 0.5F, 0.5F, 1);
    std::vector<StillWorld::Draw> changed{draw(wall, 0, Vec3(0), 9000), tinted};
    EXPECT_EQ(stills.Look(scene, changed, pictured), Plan::DrawAll) << "one of its meshes looks different";
    // With nothing taken from a picture, every answer is false, and the list has shrunk to the two
    // draws given.
    EXPECT_EQ(pictured, std::vector<bool>(2, false));
    EXPECT_EQ(stills.Look(scene, changed, pictured), Plan::DrawAll);
    // The count starts anew after a change: the look that brought the tint is the first, so the
    // third is the one that paints.
    EXPECT_EQ(stills.Look(scene, changed, pictured), Plan::Paint) << "settled again";

    StillWorld::Scene turned = scene;
    turned.view.rotation = Euler(0, 1, 0);
    EXPECT_EQ(stills.Look(turned, changed, pictured), Plan::DrawAll) << "the eye has moved";
    // The scene may be left out altogether, and then everything is drawn even though the meshes
    // have not changed.
    EXPECT_EQ(stills.Look(std::nullopt, changed, pictured), Plan::DrawAll) << "no picture may be used";

    // Round a cover, each strip has its part of the picture, which is let go where a strip round another shape of cover
    // paints over it.
    StillWorld strips;
    const std::vector<StillWorld::Draw> still{draw(wall, 0, Vec3(0), 9000)};
    // The left and right halves of the 960 by 720 screen, each given by two opposite corners. The
    // number passed before it tells which strip is asking.
    const glm::ivec4 left(0, 0, 480, 720), right(480, 0, 960, 720);
    for (int frame = 0; frame < 3; ++frame) {
        strips.Look(scene, still, pictured, 0, left);
        // Both strips are looked at in each frame, so either would lose its count if they shared
        // one record.
        strips.Look(scene, still, pictured, 1, right);
    }
    EXPECT_EQ(strips.Look(scene, still, pictured, 0, left), Plan::PutBack);
    EXPECT_EQ(strips.Look(scene, still, pictured, 1, right), Plan::PutBack) << "each strip its own";
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(strips.Look(scene, still, pictured), Plan::DrawAll);
    // The third look over the whole screen paints across both halves, so neither strip may trust
    // what it had put there.
    EXPECT_EQ(strips.Look(scene, still, pictured), Plan::Paint) << "without the cover";
    EXPECT_NE(strips.Look(scene, still, pictured, 0, left), Plan::PutBack);
    EXPECT_NE(strips.Look(scene, still, pictured, 1, right), Plan::PutBack) << "painted over";

    // Little that stands still, or little of the world, is not worth putting back.
    for (const auto& [stillTriangles, movingTriangles] : {std::pair(2000, 0), std::pair(12000, 20000)}) {
        StillWorld few;
        for (int frame = 0; frame < 5; ++frame) {
            const std::vector<StillWorld::Draw> draws{draw(wall, 0, Vec3(0), stillTriangles),
                                                      draw(person, 0, Vec3(0, 0, frame), movingTriangles)};
            EXPECT_EQ(few.Look(scene, draws, pictured), Plan::DrawAll) << stillTriangles << " still, frame " << frame;
        }
    }
}

TEST_F(Drawing, AWorldPutBackFromThePictureOfItsStillMeshesShowsAsItIsDrawnWithWhatMovesOverIt) {
    // A wall of many triangles, as a room has, a card before it, and one that moves to and fro.
    Show(Mesh([](MeshBuilder& b) {
             for (int x = -50; x < 50; ++x) {
                 // A hundred by sixty panels is 6000, enough for the still part of the scene to be
                 // worth a picture. Neighbouring columns differ in colour, so a picture put back a
                 // pixel out of place would show.
                 for (int y = -30; y < 30; ++y)
                     b.Panel({0.1F * x, 0.1F * y, 0}, Vec2(0.1F), Paint::Glow(x % 2 ? BLUE : Color{0.2F, 0.3F, 0.9F}));
             }
         }),
         {0, 0, 6});
    Object& card = Show(Card(RED), {-0.8F, 0, 4});
    Object& moving = Show(Card(GREEN), {0.5F, 0, 3});
    // Beyond the wall, seen through a window in it: the farthest, so the last solid mesh drawn, and within the window.
    static constexpr Bounds WINDOW{{-0.2F, -0.2F, 5.9F}, {0.2F, 0.2F, 6.1F}};
    Object& street = Object::Create("Street");
    street.Add<DrawGate>({.isOpen = [](Vec3) { return true; }, .openings = [](Vec3) { return std::span(&WINDOW, 1); }});
    Show(Card(GREEN, {4, 4}), {0, 0, 20}).SetParent(street);
    const Quality& quality = AdaptiveQuality::LEVELS[1];
    // Before the wall, and behind the still card in part.
    const std::array<Vec3, 2> places{Vec3(0.5F, 0, 3), Vec3(-0.6F, 0.2F, 5)};
    std::array<Bitmap, 2> drawn;
    for (int frame = 0; frame < 8; ++frame) {
        moving.SetPosition(places[frame % 2]);
        const Bitmap picture = Graphics::Capture(quality);
        // The first two captures come too early for any picture, so they serve as the fully drawn
        // truth for the two places. Later frames are matched to the one with the same place, by
        // whether their number is even or odd.
        if (frame < 2) {
            drawn[frame] = picture;
            continue;
        }
        // No slack at all: putting back copies what was drawn, so not one level may differ.
        EXPECT_EQ(MostUnlike(drawn[frame % 2], picture), 0) << "frame " << frame;
    }

    card.SetPosition({-0.4F, 0.5F, 4});
    const Bitmap moved = Graphics::Capture(quality);
    const auto at = [&](Vec3 world) {
        const Vec3 pixel = camera.WorldToScreenPoint(world);
        return moved.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    };
    EXPECT_THAT(at({-0.4F, 0.5F, 4}), Is(RED)) << "a still mesh that moves shows where it is at once";
    // The card used to cover x from -1.3 to -0.3 and now covers -0.9 to 0.1, so this point was on
    // it before and is off it now. An old picture put back would still show red here.
    EXPECT_THAT(at({-1.2F, -0.3F, 4}), testing::Not(Is(RED))) << "and no longer where it was";
}

TEST_F(Drawing, WhatOpaqueLayersHideAndWhatPicturesLeaveClearOrPlainDoesNotChangeWhatShows) {
    // A see-through shadow and a framed picture with a clear ring round a see-through middle of one colour, partly
    // under opaque cards whose edges fall within pixels. The same drawn with cards that are pictures of white, which
    // hide nothing, and a picture that repeats, which is drawn as it is, is the picture to match.
    Bitmap framed(64, 64, Pixel::From(GREEN));
    for (int y = 6; y < 58; ++y) {
        for (int x = 6; x < 58; ++x)
            framed.At(x, y) = std::max(std::abs(x - 32), std::abs(y - 32)) < 14 ? Pixel{230, 120, 30, 170} : Pixel{};
    }
    const auto trimmedFrame = Texture::Create(framed, {.mipmaps = true});
    const auto wholeFrame = Texture::Create(framed, {.repeat = true, .mipmaps = true});
    const auto white = Texture::Create({1, 1, Pixel::From(Color::White())});
    QuadList under, over;
    const auto fill = [&](bool isTrimmed) {
        under.Clear();
        under.Add({300.3F, 300.6F, 0}, RIGHT * 200.2F, UP * 150.4F, Color::Black().WithAlpha(0.5F));
        under.SetStyle({.texture = isTrimmed ? trimmedFrame : wholeFrame});
        under.Add({560.7F, 400.2F, 0}, RIGHT * 150.3F, UP * 150.3F, Color(1, 1, 1, 0.8F));
        over.Clear();
        over.SetStyle({.texture = isTrimmed ? nullptr : white});
        // Edges at fractions of a pixel, as the pixels an edge only partly covers must still have
        // what is under them drawn.
        over.Add({250.25F, 280.75F, 0}, RIGHT * 60.5F, UP * 70.25F, BLUE);
        over.Add({600.5F, 450.5F, 0}, RIGHT * 90.0F, UP * 40.0F, RED);
        over.SetStyle({.texture = isTrimmed ? nullptr : white, .clip = Rect{{0, 0}, {420.5F, 720}}});
        over.Add({400, 360, 0}, RIGHT * 60.0F, UP * 60.0F, Color::White());
    };
    // With no camera there is only black behind the layers, so a part wrongly left out from under
    // them would show as black.
    camera.SetEnabled(false);
    Graphics::OnDraw.Add(&camera, [&](DrawQueue& queue) {
        queue.AddScreen(over, Mat4(1), 1);
        queue.AddScreen(under, Mat4(1), 0);
    });
    fill(false);
    const Bitmap whole = Graphics::Capture();
    fill(true);
    const Bitmap trimmed = Graphics::Capture();

    int most = 0, unlike = 0;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            const Pixel one = whole.At(x, y), other = trimmed.At(x, y);
            const int gap = std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b),
                                      std::abs(one.a - other.a)});
            most = std::max(most, gap);
            unlike += gap > 0 ? 1 : 0;
        }
    }
    // A picture's texels may be found a hair's breadth apart where it is cut.
    EXPECT_LE(most, 1) << unlike << " pixels differ";
    // The shadow ends at x = 500.5, short of this column, so through the clear ring there is only
    // the black behind.
    EXPECT_THAT(trimmed.At(560, 300), Is(Color::Black())) << "the clear ring";
    // The middle's red of 230 goes on at 170/255 times the 0.8 of the quad's alpha, about 123 over
    // black. The red card begins at y = 410.5 and does not reach this pixel.
    EXPECT_GT(trimmed.At(560, 400).r, 100) << "the middle";
    EXPECT_THAT(trimmed.At(250, 280), Is(BLUE));
}

TEST_F(Drawing, ScreenLayersSortClipAndFollowTextureEditsEvenWithoutACamera) {
    const auto texture = Texture::Create({1, 1, Pixel::From(GREEN)});
    QuadList front, back;
    // The quad is 100 wide and the clip keeps x up to 50, so column 49 is the front layer's last
    // and column 50 shows the one behind.
    front.SetStyle({.texture = texture, .clip = Rect{{0, 0}, {50, 100}}});
    front.Add({50, 50, 0}, RIGHT * 50.0F, UP * 50.0F, Color::White());
    back.Add({50, 50, 0}, RIGHT * 50.0F, UP * 50.0F, RED);
    Graphics::OnDraw.Add(&camera, [&](DrawQueue& queue) {
        queue.AddScreen(front, Mat4(1), 2);
        queue.AddScreen(back, Mat4(1), 1);
    });
    EXPECT_THAT(Graphics::Capture().At(49, 50), Is(GREEN));
    EXPECT_THAT(Graphics::Capture().At(50, 50), Is(RED));

    camera.SetEnabled(false);
    // Editing changes the pixels of a texture that has already been drawn. The next capture must
    // show the new colour, with nothing else done to tell the renderer.
    texture->Edit().At(0, 0) = Pixel::From(BLUE);
    EXPECT_THAT(Graphics::Capture().At(49, 50), Is(BLUE));
    EXPECT_THAT(Graphics::Capture().At(200, 200), Is(Color::Black()));
}

TEST_F(Drawing, AClipHoldsOnTheScreenWhenItsListIsStretchedFlippedOrTurned) {
    // Each list's quad covers its own square from 0 to 100, of which the clip keeps x up to 50, over a red one.
    struct Case {
        const char* name;
        Mat4 transform;
        Vec2 lastInside, firstOutside;
    };
    const std::vector<Case> cases{
        {"stretched and flipped", Compose({300, 100, 0}, NO_ROTATION, {2, -1, 1}), {399, 50}, {400, 50}},
        {"turned a quarter", Compose({600, 300, 0}, Euler(0, 0, 90), Vec3(1)), {550, 349}, {550, 350}},
    };
    QuadList front, back;
    front.SetStyle({.clip = Rect{{0, 0}, {50, 100}}});
    front.Add({50, 50, 0}, RIGHT * 50.0F, UP * 50.0F, GREEN);
    back.Add({50, 50, 0}, RIGHT * 50.0F, UP * 50.0F, RED);
    // The handler holds this by reference, so setting it for a case moves both layers in the next
    // capture.
    Mat4 transform(1);
    Graphics::OnDraw.Add(&camera, [&](DrawQueue& queue) {
        queue.AddScreen(front, transform, 2);
        queue.AddScreen(back, transform, 1);
    });
    for (const Case& next : cases) {
        transform = next.transform;
        const Bitmap picture = Graphics::Capture();
        const auto at = [&](Vec2 pixel) { return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)); };
        EXPECT_THAT(at(next.lastInside), Is(GREEN)) << next.name;
        EXPECT_THAT(at(next.firstOutside), Is(RED)) << next.name;
    }
}

TEST_F(Drawing, APictureOnTheScreenIsDrawnFromTheLevelOfItsMipmapsThatItsSizePicks) {
    // Red and blue texels, which every smaller level averages to purple.
    constexpr int SIDE = 64;
    Bitmap checks(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) checks.At(x, y) = Pixel::From((x + y) % 2 ? BLUE : RED);
    }
    const auto texture = Texture::Create(std::move(checks), {.mipmaps = true});
    const Color purple = (RED + BLUE) * 0.5F;
    // 64 pixels for 64 texels, beginning at 100, so a pixel shows one texel: (110, 120) is texel
    // (10, 20), whose even sum makes it red, and the next one is blue.
    const auto full = [](QuadList& quads) { quads.Add({132, 132, 0}, RIGHT * 32.0F, UP * 32.0F, Color::White()); };
    // Set off by a fraction of a pixel so that, drawn from the full-size level, its pixel would show one texel alone.
    const auto quarter = [](QuadList& quads) {
        quads.Add({308.125F, 108.125F, 0}, RIGHT * 8.0F, UP * 8.0F, Color::White());
    };
    struct Case {
        bool hasFull;
        bool hasQuarter;
    };
    QuadList quads;
    Graphics::OnDraw.Add(&camera, [&](DrawQueue& queue) { queue.AddScreen(quads, Mat4(1), 0); });
    // Quads of both sizes in one draw do not share a level, and each still has its own.
    for (const auto [hasFull, hasQuarter] : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        quads.Clear();
        quads.SetStyle({.texture = texture});
        if (hasFull) full(quads);
        if (hasQuarter) quarter(quads);
        const Bitmap seen = Graphics::Capture();
        if (hasFull) {
            EXPECT_THAT(seen.At(110, 120), Is(RED));
            EXPECT_THAT(seen.At(111, 120), Is(BLUE));
        }
        if (hasQuarter) EXPECT_THAT(seen.At(308, 108), Is(purple));
    }
}

TEST_F(Drawing, AModelsPictureScrollsOverAMeshAndReachesATargetTexture) {
    const Mesh flag([](MeshBuilder& b) {
        // The panels stand 9 to the side of the mesh's origin, so the picture comes out right only
        // if it is framed on the mesh's bounds. Together they are 1.6 wide and 2 high, which
        // leaves the sides of a square picture clear.
        b.Panel({9, 0.5F, 0}, {1.6F, 1}, Paint::Glow(RED)).Panel({9, -0.5F, 0}, {1.6F, 1}, Paint::Glow(BLUE));
    });
    const Sprite picture = Sprite::FromModel(flag, {.view = Vec3(0), .width = 64, .height = 64});
    const auto material = Material::Create({.texture = picture});
    Show(Card(Color::White()), {0, 0, 2}).Get<MeshRenderer>()->SetSharedMaterial(material);
    EXPECT_THAT(SeenAt({0, 0.1F, 2}), Is(RED));
    EXPECT_EQ(picture.Texture()->Pixels().At(1, 32).a, 0);

    // The picture slides by a height of its own, so the colour just above the middle turns from
    // red to blue. That it does so after half a second shows that the scroll goes with time.
    material->scroll = {0, -0.5F};
    Graphics::SetSkipsFrames(true);
    Testing::RunSeconds(0.5);
    // From here the camera draws into a texture of its own size, 100 by 100, and the check reads
    // that texture and not the window.
    camera.SetTargetTexture(Texture::Create({100, 100}));
    camera.Render();
    EXPECT_THAT(camera.TargetTexture()->Pixels().At(50, 55), Is(BLUE));
}

TEST_F(Drawing, AFrameIsShownAsTheNextIsDrawnAndNoPictureTakesItsPlace) {
    // Reads the window's own framebuffer, 0, and not a fresh capture, which would draw a frame and
    // spoil what is being asked. The bytes are read straight into a Pixel, so that must be four of
    // them in the order r, g, b, a.
    const auto shown = [] {
        Pixel pixel;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(Screen::Width() / 2, Screen::Height() / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
        return pixel;
    };
    Object& red = Show(Card(RED, {20, 20}), {0, 0, 4});
    Graphics::DrawFrame();
    // The first call draws the red card and leaves it waiting; it is this second one that shows
    // it.
    Graphics::DrawFrame();
    EXPECT_THAT(shown(), Is(RED));

    red.Destroy();
    Show(Card(BLUE, {20, 20}), {0, 0, 3.5F});
    Graphics::DrawFrame();
    EXPECT_THAT(shown(), Is(RED));
    // A picture the size of the screen is drawn where the frame waits.
    Graphics::Render(Card(GREEN), {.width = Screen::Width(), .height = Screen::Height()});
    EXPECT_THAT(shown(), Is(BLUE));

    Show(Card(GREEN, {20, 20}), {0, 0, 3});
    Graphics::DrawFrame();
    // Shows the waiting frame at once, with no next frame to push it out.
    Graphics::ShowDrawnFrame();
    EXPECT_THAT(shown(), Is(GREEN));
}

TEST_F(Drawing, QualityThatStartsToAdaptAfterTheRehearsalHasTheRehearsalRepeatedForTheWaysItDrawsTheWorld) {
    Tracked listener;
    int rounds = 0;
    Graphics::OnRehearse.Add(&listener, [&](Rehearsal&) { ++rounds; });
    Graphics::SetAdaptsQuality(false);
    Graphics::RequestRehearsal();
    Graphics::DrawFrame();
    // A second frame, to see that one request gives one round and is not repeated.
    Graphics::DrawFrame();
    ASSERT_EQ(rounds, 1);

    // A smaller world is stretched by programs that the first rehearsal had no cause to prepare.
    Graphics::SetAdaptsQuality(true);
    Graphics::DrawFrame();
    Graphics::DrawFrame();
    EXPECT_EQ(rounds, 2);
    // Adapting is on already, so asking for it again changes nothing and must not cost another
    // rehearsal.
    Graphics::SetAdaptsQuality(true);
    Graphics::DrawFrame();
    EXPECT_EQ(rounds, 2);
    Graphics::SetAdaptsQuality(false);
}

TEST_F(Drawing, ParticlesShowThenEndAndLeaveNothingToDraw) {
    Object& puff = Object::Create("Puff");
    puff.SetPosition({0, 0, 2});
    // A burst of 50 is cut to the 8 that may live at once. With no speed they stay where they
    // start, so the middle of the puff is covered for as long as they live.
    auto& system = puff.Add<ParticleSystem>(
        {.duration = 0.1F, .burst = 50, .maxParticles = 8, .speed = 0, .lifetime = 0.5F, .size = 1, .color = RED});
    puff.Add<ParticleRenderer>();
    Graphics::SetSkipsFrames(true);
    // Played twice, since a system that has run out has to start again from nothing. After 0.2
    // seconds the particles are still within their life of 0.5, and after 0.7 they have gone.
    for (int round = 0; round < 2; ++round) {
        system.Play();
        Testing::RunSeconds(0.2);
        EXPECT_EQ(system.Particles().size(), 8U);
        EXPECT_THAT(SeenAt({0, 0, 2}), Is(RED));
        Testing::RunSeconds(0.5);
        EXPECT_TRUE(system.Particles().empty());
    }
}

TEST(Headless, NothingIsBuiltAndParticlesMoveOnlyByHand) {
    const auto window = Window::Quiet(720, 1280);
    Object::Create("Camera").Add<Camera>();
    // A builder that fails the test if it is ever run, though the mesh stands in full view of the
    // camera.
    Object& thing = Show(Mesh([](MeshBuilder&) { ADD_FAILURE(); }), {0, 0, 3});
    auto& system =
        thing.Add<ParticleSystem>({.playOnEnable = true, .loop = true, .rate = 10, .spread = 0, .lifetime = 9});
    Testing::RunSeconds(1);
    EXPECT_TRUE(system.Particles().empty());
    // A capture still has the size of the window, even here where nothing is drawn.
    EXPECT_EQ(Graphics::Capture().Height(), 1280);

    // At ten a second, particles are born at 0.1, 0.2 and so on up to 1.0, which makes ten. The
    // oldest is then 0.95 seconds old and, with no spread, has gone 0.95 straight up from the
    // object at (0, 0, 3).
    system.Simulate(1.05F);
    ASSERT_EQ(system.Particles().size(), 10U);
    EXPECT_LT(Distance(system.Particles().front().position, Vec3(0, 0.95F, 3)), 0.03F);
}

TEST(Pictures, DrawingsAndPngKeepTheirWayUpAndBadOnesAreRefused) {
    const Sprite sprite =
        Sprite::FromSvg(R"(<svg width="8" height="4"><rect width="8" height="2" fill="#F00"/></svg>)");
    // The red half has y from 0 to 2 in a drawing whose y runs down, so it is the upper half. A
    // Bitmap counts its rows from the bottom, so red is looked for in the last row and nothing in
    // row 0.
    EXPECT_EQ(sprite.Size(), Vec2(8, 4));
    const auto copy = Bitmap::Decode(sprite.Texture()->Pixels().EncodePng());
    ASSERT_TRUE(copy);
    EXPECT_THAT(copy->At(5, copy->Height() - 1), Is(RED));
    EXPECT_EQ(copy->At(5, 0).a, 0);

    EXPECT_FALSE(Bitmap::Decode("not a picture"));
    // /dev/null is not a directory, so no file can be opened under it and saving has to report
    // failure.
    EXPECT_FALSE(copy->SavePng("/dev/null/picture.png"));
    EXPECT_FALSE(Sprite::Load("Icons/Nothing"));
    EXPECT_GT(Sprite::Load("Icons/Back").Texture()->Width(), 1);
}

}
}
