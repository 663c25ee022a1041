#include <gtest/gtest.h>

#include "platform/render/Cover.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/QuadList.h"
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

}
}
