/*
 * Checks the steps that spare the renderer work: sifting triangles, finding what a large rectangle
 * covers, and trimming quads hidden by later ones or clear in their picture. Most tests reduce the
 * outcome to a count of triangles or an area in pixels, so that an exact number tells whether too
 * much or too little was dropped. AreaOf and PicturedAndPlain do this for quad lists. Cover is
 * given its lists from the bottom up, while QuadTrimmer takes them from the top down, since a list
 * can only be trimmed by what was taken before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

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
        // Sift gives indices, three to a triangle. The single pose is passed as a span of one.
        return sieve.Sift(*block, block->parts.front(), {&pose, 1}, Frustum(view, pixels)).size() / 3;
    };

    // Straight ahead only the front face is seen, which is two triangles. Off to the side and
    // above, three faces show, hence six.
    EXPECT_EQ(kept({0, 0, 5}, Vec3(1)), 2U);
    EXPECT_EQ(kept({2, 2, 5}, Vec3(1)), 6U);
    // A negative scale reverses the winding of every triangle, so the test for facing has to allow
    // for it or it would keep the far faces instead.
    EXPECT_EQ(kept({2, 2, 5}, {-1, 1, 1}), 6U) << "mirrored";
    // With no depth left the facing cannot be relied on, so all twelve triangles are kept.
    EXPECT_EQ(kept({0, 0, 5}, {1, 1, 0}), 12U) << "flattened";
    EXPECT_EQ(kept({0, 0, -5}, Vec3(1)), 0U) << "behind the eye";
    // The block is to the right of the middle, while the frustum is narrowed to the left 100 of
    // 200 pixels.
    EXPECT_EQ(kept({2, 2, 5}, Vec3(1), {Vec2(0), {100, 100}}), 0U) << "in the other half";
}

TEST(Cover, SparesOnlyWhatALargeOpaqueRectangleHides) {
    const auto drawnArea = [](Vec3 right, Vec3 up, float alpha) {
        QuadList quads;
        quads.Add({100, 50, 0}, right, up, Color::White().WithAlpha(alpha));
        Cover cover(SCREEN);
        cover.Consider(quads, Mat4(1));
        float area = 0;
        // The strips are what still has to be drawn around the cover. Their areas are simply
        // added, so overlapping strips would show as too large a sum.
        for (const Rect& strip : cover.Surroundings()) area += strip.Width() * strip.Height();
        return area;
    };

    // The rectangle spans 49.5 to 150.5 by 9.5 to 90.5. Only pixels wholly inside are spared: 50
    // to 150 by 10 to 90, or 8000 of 20000.
    EXPECT_EQ(drawnArea(RIGHT * 50.5F, UP * 40.5F, 1), 20000 - 100 * 80);
    // A rectangle reaching past every edge is cut to the screen and leaves nothing, rather than a
    // negative area.
    EXPECT_EQ(drawnArea(RIGHT * 500.0F, UP * 500.0F, 1), 0);
    EXPECT_EQ(drawnArea(RIGHT * 50.0F, UP * 40.0F, 0.9F), 20000) << "see-through";
    EXPECT_EQ(drawnArea({50, 5, 0}, {-4, 40, 0}, 1), 20000) << "turned";
    EXPECT_EQ(drawnArea(RIGHT * 5.0F, UP * 4.0F, 1), 20000) << "small";
}

TEST(Cover, TellsWhichListAndQuadHoldIt) {
    QuadList below, holder;
    below.Add({100, 50, 0}, RIGHT * 100.0F, UP * 50.0F, Color::White().WithAlpha(0.5F));
    holder.Add({10, 10, 0}, RIGHT * 80.0F, UP * 40.0F, Color::White());
    // On the screen this one covers 170 by 90, the first 90 by 50 and the last 40 by 20. The
    // largest is chosen, not the first or the last.
    holder.Add({20, 10, 0}, RIGHT * 150.0F, UP * 80.0F, Color::White());
    holder.Add({30, 10, 0}, RIGHT * 10.0F, UP * 10.0F, Color::White());
    Cover cover(SCREEN);
    cover.Consider(below, Mat4(1));
    EXPECT_FALSE(cover.Where()) << "nothing opaque yet";
    cover.Consider(holder, Mat4(1));
    ASSERT_TRUE(cover.Where());
    // Lists are numbered in the order in which they are considered, and one that holds no cover
    // still takes up a number.
    EXPECT_EQ(cover.Where()->list, 1U);
    EXPECT_EQ(cover.Where()->quad, 1);
}

TEST(Cover, FindsTheLastBlindOfOneSeeThroughColourOverEveryPixel) {
    const Color navy = Color::Hex(0x24324A, 0.55F);
    struct Case {
        const char* what;
        Vec3 centre;
        Vec2 reach;
        Color color;
        bool isTextured;
        bool isBlind;
    };
    // A pixel counts by its centre. Moved by 0.2, the left edge still lies before the first centre
    // at 0.5; moved by 0.6, it lies beyond it and a column is left uncovered.
    const Case cases[] = {
        {"over the whole screen", {100, 50, 0}, {100, 50}, navy, false, true},
        {"short of an edge by less than half a pixel", {100.2F, 50, 0}, {100, 50}, navy, false, true},
        {"short by more", {100.6F, 50, 0}, {100, 50}, navy, false, false},
        {"faint", {100, 50, 0}, {100, 50}, navy.WithAlpha(0.3F), false, false},
        {"opaque", {100, 50, 0}, {100, 50}, navy.WithAlpha(1), false, false},
        {"a picture", {100, 50, 0}, {100, 50}, navy, true, false},
    };
    for (const Case& blind : cases) {
        QuadList under, over;
        // A blind in the lower list that always qualifies. Where the one above it is refused, the
        // answer must fall back to this, list 0 and quad 0.
        under.Add({100, 50, 0}, RIGHT * 100.0F, UP * 50.0F, Color::Black().WithAlpha(0.6F));
        over.Add({20, 20, 0}, RIGHT * 5.0F, UP * 5.0F, Color::White());
        // Set after the small quad, so the style applies only to the quad that follows.
        if (blind.isTextured) over.SetStyle({.texture = Texture::White()});
        over.Add(blind.centre, RIGHT * blind.reach.x, UP * blind.reach.y, blind.color);
        Cover cover(SCREEN);
        cover.Consider(under, Mat4(1));
        cover.Consider(over, Mat4(1));
        ASSERT_TRUE(cover.LastBlind()) << blind.what << ": the one under it at least";
        const Cover::Place place = cover.LastBlind()->place;
        EXPECT_EQ(std::pair(place.list, place.quad), blind.isBlind ? std::pair(1UL, 1) : std::pair(0UL, 0))
            << blind.what;
        // As a quad's corners hold it, to within a level of 255.
        if (blind.isBlind) EXPECT_NEAR(cover.LastBlind()->color.a, navy.a, 0.005F);
    }
}

/// The pixels that a list's quads cover, each counted as often as it is drawn.
float AreaOf(const QuadList& quads) {
    float area = 0;
    for (size_t corner = 0; corner < quads.Vertices().size(); corner += 4) {
        // Corners 0 and 2 lie opposite each other, so their difference gives both sides. This
        // holds only for upright rectangles, not for turned ones.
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
    // The shadow is 100 by 100. The card hides whole pixels 21 to 80 across and 40 rows, so 59 *
    // 40 go. Moved by 50 it hides 71 to 100 of the shadow, 29 across, and clipped at 60 it hides
    // 21 to 60, 39 across. Cases without a number expect no trimming: a fade, for instance, is
    // either dropped whole or left alone, never cut.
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
        // A fresh trimmer for each case, because it remembers the opaque rectangles of the lists
        // it has taken and would let one case hide another's shadow.
        QuadTrimmer trimmer;
        // The upper list has to go first, so that its rectangles are known when the one under it
        // is taken. With nothing above it, there is nothing to trim.
        EXPECT_FALSE(trimmer.Take(over, 0, 1, next.overToPixels)) << next.name << ": nothing over the top list";
        const auto shown = trimmer.Take(under, 0, 1, Mat4(1));
        // An empty optional means that the list can be drawn as it is. That differs from an empty
        // list, which means that none of it shows.
        ASSERT_EQ(shown.has_value(), next.shown.has_value()) << next.name;
        if (shown) EXPECT_EQ(AreaOf(*shown), *next.shown) << next.name;
    }
}

TEST(Texture, TellsTheColourOfASpanOnlyWhereAllOfItIsAlike) {
    // Four blocks of four pixels each way, of greys 10, 30, 20 and 20, and a fifth of 20 with one pixel of 21.
    Bitmap pixels(20, 4);
    const std::array<uint8_t, 5> greys{10, 30, 20, 20, 20};
    for (int x = 0; x < pixels.Width(); ++x) {
        for (int y = 0; y < pixels.Height(); ++y) {
            // Each run of four columns takes one grey, which makes a block uniform in all its
            // rows.
            const uint8_t grey = greys[static_cast<size_t>(x / 4)];
            pixels.At(x, y) = Pixel{grey, grey, grey, 255};
        }
    }
    // Pixel 17 is in the fifth block, which is then off by a single level in one channel. The span
    // must be refused all the same.
    pixels.At(17, 2).r = 21;
    const auto texture = Texture::Create(pixels);
    struct Case {
        const char* name;
        glm::ivec2 first, end;
        std::optional<uint8_t> grey;
    };
    // Blocks of 10 and 30 average to 20, the grey of the two blocks after them. Comparing averages
    // alone would therefore accept spans that are not alike.
    const std::vector<Case> cases{
        {"one block", {0, 0}, {4, 4}, 10},
        {"two alike", {8, 0}, {16, 4}, 20},
        {"two unlike, whose mean is a third", {0, 0}, {8, 4}, std::nullopt},
        {"all but the last, whose mean is also 20", {0, 0}, {16, 4}, std::nullopt},
        {"a block with one pixel unlike", {16, 0}, {20, 4}, std::nullopt},
        {"beyond the edge, which the picture's first pixels reach", {-9, -9}, {-1, 2}, 10},
    };
    for (const Case& next : cases) {
        const std::optional<Pixel> colour = texture->ColourWithin(next.first, next.end);
        ASSERT_EQ(colour.has_value(), next.grey.has_value()) << next.name;
        if (colour) EXPECT_EQ(*colour, (Pixel{*next.grey, *next.grey, *next.grey, 255})) << next.name;
    }
    EXPECT_FALSE(texture->IsClearWithin({0, 0}, {4, 4}));
    // The span has been asked about before, so an answer kept from then would still say 10. The
    // edit has to make it count anew.
    texture->Edit().At(1, 1) = Pixel{};
    EXPECT_FALSE(texture->ColourWithin({0, 0}, {4, 4})) << "counted again after an edit";
}

/// The pixels that a list's textured and plain quads cover.
std::pair<float, float> PicturedAndPlain(const QuadList& quads) {
    std::pair<float, float> areas{0, 0};
    for (const auto& [style, first, count] : quads.Batches()) {
        // Copies the batch's quads into a list of their own so that AreaOf can measure them. The
        // copy carries no style, which is why the texture is read from the original batch.
        QuadList batch;
        for (int quad = first; quad < first + count; ++quad) {
            const auto corners = quads.Vertices().subspan(4UL * quad, 4);
            batch.Add({corners[0], corners[1], corners[2], corners[3]});
        }
        (style.texture ? areas.first : areas.second) += AreaOf(batch);
    }
    return areas;
}

TEST(QuadTrimmer, LeavesOutWhereAPictureIsClearAndDrawsWhereItIsOneColourPlain) {
    // A frame four texels wide round a middle of one colour, drawn at four pixels a texel: the frame is 16 pixels
    // wide, a filtered texel reaches a little further, and the middle is looked at in squares of 16 pixels.
    constexpr int SIDE = 64, FRAME = 4;
    // The quad is 256 pixels a side. Without a frame of 16 on each side 224 remain, the most that
    // can be taken out. Losing one more square of 16 on each side to filtering and to the grid
    // leaves 192, the least that must be.
    constexpr float WHOLE = 256.0F * 256, MOST_MIDDLE = 224.0F * 224, LEAST_MIDDLE = 192.0F * 192;
    const auto framed = [](Pixel middle) {
        Bitmap frame(SIDE, SIDE, Pixel::From(Color::White()));
        for (int y = FRAME; y < SIDE - FRAME; ++y) {
            for (int x = FRAME; x < SIDE - FRAME; ++x) frame.At(x, y) = middle;
        }
        return frame;
    };
    const Color tint(1, 0.5F, 1, 0.8F);
    const auto shownOf = [&](const std::shared_ptr<Texture>& picture, float halfSide) {
        QuadList quads;
        quads.SetStyle({.texture = picture});
        quads.Add({100, 100, 0}, RIGHT * halfSide, UP * halfSide, tint);
        // The picture is the only list taken, so whatever is trimmed is due to its own pixels and
        // not to anything above it.
        return QuadTrimmer().Take(quads, 0, 1, Mat4(1));
    };

    const auto clear = shownOf(Texture::Create(framed(Pixel{}), {.mipmaps = true}), 128);
    ASSERT_TRUE(clear);
    // What remains is the frame: at least 192 by 192 must be gone, but not all of 224 by 224, or
    // the filtered edge would be cut off.
    EXPECT_LE(AreaOf(*clear), WHOLE - LEAST_MIDDLE);
    EXPECT_GT(AreaOf(*clear), WHOLE - MOST_MIDDLE);
    EXPECT_EQ(PicturedAndPlain(*clear).second, 0) << "nothing is drawn where it is clear";

    // The middle drawn plain has the colour that the tint gives the picture's there.
    const Pixel teal{40, 160, 150, 255};
    const auto coloured = shownOf(Texture::Create(framed(teal), {.mipmaps = true}), 128);
    ASSERT_TRUE(coloured);
    const auto [pictured, plain] = PicturedAndPlain(*coloured);
    // Pictured and plain parts must add up to exactly the whole quad. A gap would make the sum
    // smaller, and a part drawn twice would make it larger.
    EXPECT_EQ(pictured + plain, WHOLE);
    EXPECT_LE(pictured, WHOLE - LEAST_MIDDLE);
    EXPECT_GT(pictured, WHOLE - MOST_MIDDLE);
    const auto plainBatch =
        std::ranges::find_if(coloured->Batches(), [](const auto& batch) { return !batch.style.texture; });
    // Checked before the batch is used, since the next line reads through the iterator.
    ASSERT_NE(plainBatch, coloured->Batches().end());
    // Each channel is the picture's times the tint's: 160 * 0.5 = 80 for green and 255 * 0.8 = 204
    // for alpha, while red and blue are kept.
    EXPECT_EQ(coloured->Vertices()[4UL * plainBatch->firstQuad].color, (Pixel{40, 80, 150, 204}));

    const auto unlit = shownOf(Texture::Create(framed(Pixel{255, 255, 255, 0})), 128);
    ASSERT_TRUE(unlit);
    EXPECT_EQ(AreaOf(*unlit), WHOLE) << "light with no alpha is drawn plain, not left out";
    EXPECT_FALSE(shownOf(Texture::Create(framed(Pixel{}), {.repeat = true}), 128)) << "repeated";
    // Half a side of 20 makes a quad of 40 by 40 pixels, which is left as one textured quad.
    EXPECT_FALSE(shownOf(Texture::Create(framed(teal)), 20)) << "too small to be worth it";
}

TEST(QuadTrimmer, AnOpaquePartOfOneColourHidesWhatIsUnderIt) {
    Bitmap middle(64, 64, Pixel{});
    for (int y = 8; y < 56; ++y) {
        // These 48 texels are drawn at four pixels each, so the opaque middle spans 192 pixels,
        // from 4 to 196. The card reaches from 36 to 164, well inside it even after the middle
        // loses a little at its edges.
        for (int x = 8; x < 56; ++x) middle.At(x, y) = Pixel{200, 40, 40, 255};
    }
    QuadList picture, card;
    picture.SetStyle({.texture = Texture::Create(middle)});
    picture.Add({100, 100, 0}, RIGHT * 128.0F, UP * 128.0F, Color::White());
    card.Add({100, 100, 0}, RIGHT * 64.0F, UP * 64.0F, Color::White());
    QuadTrimmer trimmer;
    // Has to come before the card is taken, since it is this call that makes the opaque middle
    // known to the trimmer.
    ASSERT_TRUE(trimmer.Take(picture, 0, 1, Mat4(1)));
    const auto shownOfCard = trimmer.Take(card, 0, 1, Mat4(1));
    ASSERT_TRUE(shownOfCard);
    // A list with no quads, and not an empty optional, which would have the card drawn in full.
    EXPECT_TRUE(shownOfCard->IsEmpty()) << "the card lies wholly under the picture's opaque middle";
}

}
}
