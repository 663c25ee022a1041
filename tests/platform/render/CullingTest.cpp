#include <gtest/gtest.h>

#include <functional>

#include "platform/render/Cover.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/QuadList.h"
#include "platform/render/QuadTrimmer.h"
#include "platform/render/mesh/MeshData.h"
#include "platform/render/mesh/TriangleSieve.h"

namespace Platform {
namespace {

constexpr Vec2 SCREEN{200, 100};

TEST(TriangleSieve, KeepsWhatFacesTheEyeWithinTheView) {
    MeshBuilder builder;
    builder.Block(Vec3(0), Vec3(1), Color::White());
    const auto block = builder.Finish();
    const TriangleSieve sieve(*block);
    const View view{.size = SCREEN};
    const auto kept = [&](Vec3 position, Vec3 scale, Rect pixels = {Vec2(0), SCREEN}) {
        const Mat4 pose = Compose(position, NO_ROTATION, scale);
        return sieve.Sift(*block, block->parts.front(), {&pose, 1}, Frustum(view, pixels)).size() / 3;
    };

    EXPECT_EQ(kept({0, 0, 5}, Vec3(1)), 2U);
    EXPECT_EQ(kept({2, 2, 5}, Vec3(1)), 6U);
    EXPECT_EQ(kept({2, 2, 5}, {-1, 1, 1}), 6U) << "mirrored";
    EXPECT_EQ(kept({0, 0, 5}, {1, 1, 0}), 12U) << "flattened";
    EXPECT_EQ(kept({0, 0, -5}, Vec3(1)), 0U) << "behind the eye";
    EXPECT_EQ(kept({2, 2, 5}, Vec3(1), {Vec2(0), {100, 100}}), 0U) << "in the other half";
}

TEST(Cover, SparesOnlyWhatALargeOpaqueRectangleHides) {
    const auto drawnArea = [](Vec3 right, Vec3 up, float alpha) {
        QuadList quads;
        quads.Add({100, 50, 0}, right, up, Color::White().WithAlpha(alpha));
        Cover cover(SCREEN);
        cover.Consider(quads, Mat4(1));
        float area = 0;
        for (const Rect& strip : cover.Surroundings()) area += strip.Width() * strip.Height();
        return area;
    };

    EXPECT_EQ(drawnArea(RIGHT * 50.5F, UP * 40.5F, 1), 20000 - 100 * 80);
    EXPECT_EQ(drawnArea(RIGHT * 500.0F, UP * 500.0F, 1), 0);
    EXPECT_EQ(drawnArea(RIGHT * 50.0F, UP * 40.0F, 0.9F), 20000) << "see-through";
    EXPECT_EQ(drawnArea({50, 5, 0}, {-4, 40, 0}, 1), 20000) << "turned";
    EXPECT_EQ(drawnArea(RIGHT * 5.0F, UP * 4.0F, 1), 20000) << "small";
}

TEST(Cover, TellsWhichListAndQuadHoldIt) {
    QuadList below, holder;
    below.Add({100, 50, 0}, RIGHT * 100.0F, UP * 50.0F, Color::White().WithAlpha(0.5F));
    holder.Add({10, 10, 0}, RIGHT * 80.0F, UP * 40.0F, Color::White());
    holder.Add({20, 10, 0}, RIGHT * 150.0F, UP * 80.0F, Color::White());
    holder.Add({30, 10, 0}, RIGHT * 10.0F, UP * 10.0F, Color::White());
    Cover cover(SCREEN);
    cover.Consider(below, Mat4(1));
    EXPECT_FALSE(cover.Where()) << "nothing opaque yet";
    cover.Consider(holder, Mat4(1));
    ASSERT_TRUE(cover.Where());
    EXPECT_EQ(cover.Where()->list, 1U);
    EXPECT_EQ(cover.Where()->quad, 1);
}

/// The pixels that a list's quads cover, each counted as often as it is drawn.
float AreaOf(const QuadList& quads) {
    float area = 0;
    for (size_t corner = 0; corner < quads.Vertices().size(); corner += 4) {
        const Vec2 one(quads.Vertices()[corner].position), other(quads.Vertices()[corner + 2].position);
        area += std::abs((other.x - one.x) * (other.y - one.y));
    }
    return area;
}

TEST(QuadTrimmer, CutsAwayWhatOpaqueRectanglesDrawnAfterHideAndNoMore) {
    // A shadow over the screen's left half, and what may be drawn over it.
    const auto shadow = [](QuadList& quads) { quads.Add({50, 50, 0}, RIGHT * 50.0F, UP * 50.0F, Color::Black()); };
    struct Case {
        const char* name;
        std::function<void(QuadList&)> over;
        Mat4 overToPixels = Mat4(1);
        std::function<void(QuadList&)> under = shadow;
        /// What shows of the list under, or nothing where it is left as it was.
        std::optional<float> shown;
    };
    const auto card = [](Color color) {
        // From 20.5 to 80.5 across, and 30 to 70 up: the whole pixels under it are 21 to 80 across.
        return [color](QuadList& quads) { quads.Add({50.5F, 50, 0}, RIGHT * 30.0F, UP * 20.0F, color); };
    };
    // From black at the bottom to white at the top.
    const auto fade = [](Vec2 low, Vec2 high) {
        return [=](QuadList& quads) {
            const auto corner = [](float x, float y, Color color) {
                return QuadVertex{.position = {x, y, 0}, .color = Pixel::From(color)};
            };
            quads.Add({corner(low.x, low.y, Color::Black()), corner(low.x, high.y, Color::White()),
                       corner(high.x, high.y, Color::White()), corner(high.x, low.y, Color::Black())});
        };
    };
    const std::vector<Case> cases{
        {"an opaque card", card(Color::White()), Mat4(1), shadow, 10000 - 59 * 40},
        {"a see-through card", card(Color::White().WithAlpha(0.99F))},
        {"a picture",
         [&](QuadList& quads) {
             quads.SetStyle({.texture = Texture::Create({1, 1, Pixel::From(Color::White())})});
             card(Color::White())(quads);
         }},
        {"a card turned", card(Color::White()), Compose({50, 50, 0}, Euler(0, 0, 30), Vec3(1))},
        {"a card moved half over", card(Color::White()), Compose({50, 0, 0}, NO_ROTATION, Vec3(1)), shadow,
         10000 - 29 * 40},
        {"a card clipped",
         [&](QuadList& quads) {
             quads.SetStyle({.clip = Rect{{0, 0}, {60, 100}}});
             card(Color::White())(quads);
         },
         Mat4(1), shadow, 10000 - 39 * 40},
        {"a small card",
         [](QuadList& quads) {
             quads.Add({50, 50, 0}, RIGHT * 15.0F, UP * 15.0F, Color::White());
         }},
        {"a card over a fade", card(Color::White()), Mat4(1), fade(Vec2(0), Vec2(100))},
        {"a card over a fade it hides whole",
         [](QuadList& quads) {
             quads.Add({50, 50, 0}, RIGHT * 60.0F, UP * 60.0F, Color::White());
         },
         Mat4(1), fade(Vec2(10), Vec2(90)), 0},
    };
    for (const Case& next : cases) {
        QuadList over, under;
        next.over(over);
        next.under(under);
        QuadTrimmer trimmer;
        EXPECT_FALSE(trimmer.Take(over, 0, 1, next.overToPixels)) << next.name << ": nothing over the top list";
        const auto shown = trimmer.Take(under, 0, 1, Mat4(1));
        ASSERT_EQ(shown.has_value(), next.shown.has_value()) << next.name;
        if (shown) EXPECT_EQ(AreaOf(*shown), *next.shown) << next.name;
    }
}

TEST(QuadTrimmer, LeavesOutWhereAPictureIsClear) {
    // A frame four texels wide round a clear middle.
    constexpr int SIDE = 64, FRAME = 4;
    const auto framed = [](Pixel middle) {
        Bitmap frame(SIDE, SIDE, Pixel::From(Color::White()));
        for (int y = FRAME; y < SIDE - FRAME; ++y) {
            for (int x = FRAME; x < SIDE - FRAME; ++x) frame.At(x, y) = middle;
        }
        return frame;
    };
    const auto shownOf = [](const std::shared_ptr<Texture>& picture, float halfSide) {
        QuadList quads;
        quads.SetStyle({.texture = picture});
        quads.Add({100, 100, 0}, RIGHT * halfSide, UP * halfSide, Color::White());
        return QuadTrimmer().Take(quads, 0, 1, Mat4(1));
    };

    const auto picture = Texture::Create(framed(Pixel{}), {.mipmaps = true});
    const auto large = shownOf(picture, 128);
    ASSERT_TRUE(large);
    // Drawn at four pixels a texel, the frame is 16 pixels wide; a filtered texel reaches a little further, and the
    // middle is looked at in squares of 16 pixels.
    EXPECT_LE(AreaOf(*large), 256.0F * 256 - 192 * 192);
    EXPECT_GT(AreaOf(*large), 256.0F * 256 - 224 * 224);

    EXPECT_FALSE(shownOf(Texture::Create(framed(Pixel{255, 255, 255, 0})), 128)) << "light that blending adds";
    EXPECT_FALSE(shownOf(Texture::Create(framed(Pixel{}), {.repeat = true}), 128)) << "repeated";
    EXPECT_FALSE(shownOf(picture, 20)) << "too small to be worth it";
}

}
}
