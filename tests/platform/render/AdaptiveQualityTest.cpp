#include <gmock/gmock.h>

#include <random>

#include "platform/render/AdaptiveQuality.h"

namespace Platform {
namespace {

constexpr double BUDGET = 1.0 / 60;

/// Frames that take `fixed` seconds, and `fill` more for the world's pixels at full resolution, which four samples
/// make dearer by `antiAliasing`; a world drawn smaller takes `stretch` more to be stretched over the window.
struct Scene {
    double fixed = 0.004;
    double fill = 0;
    double antiAliasing = 2.1;
    double stretch = 0;

    double Cost(const Quality& quality) const {
        return fixed + fill * quality.scale * quality.scale * (quality.isAntiAliased ? antiAliasing : 1) +
               (quality.scale < 1 ? stretch : 0);
    }
};

class Adapting : public testing::Test {
protected:
    /// Frames of the scene for that long, each off by up to `jitter` of its cost. Gives how often the level moved.
    int Play(const Scene& scene, double seconds, double jitter = 0.05) {
        std::uniform_real_distribution<double> noise(-jitter, jitter);
        int moves = 0;
        for (double played = 0; played < seconds;) {
            const int level = quality.Level();
            const double cost = scene.Cost(quality.Current()) * (1 + noise(random));
            quality.Observe(cost);
            played += std::max(cost, BUDGET);
            moves += quality.Level() != level ? 1 : 0;
        }
        return moves;
    }

    AdaptiveQuality quality{BUDGET};
    std::mt19937 random{7};
};

TEST_F(Adapting, WithTimeToSpareTheWorldStaysAntiAliasedAtFullResolution) {
    EXPECT_EQ(Play({.fill = 0.003}, 60), 0);
    EXPECT_EQ(quality.Current(), FULL_QUALITY);
}

TEST_F(Adapting, LongFramesGiveUpTheAntiAliasingFirstThenResolutionUntilTheyFitAndThenHold) {
    for (const double fill : {0.006, 0.012, 0.02, 0.05}) {
        quality.Reset();
        const Scene scene{.fill = fill};
        Play(scene, 0.9);
        EXPECT_EQ(quality.Level(), 0) << fill << ": a moment is not enough";
        Play(scene, 8);
        EXPECT_FALSE(quality.Current().isAntiAliased) << fill;
        // Within the frame, unless nothing is, and no coarser than that needs: the finer level leaves too little spare.
        const int level = quality.Level();
        if (level < AdaptiveQuality::COARSEST) EXPECT_LT(scene.Cost(quality.Current()), BUDGET) << fill;
        if (level > 0) EXPECT_GT(scene.Cost(AdaptiveQuality::LEVELS[level - 1]), 0.8 * BUDGET) << fill;
        EXPECT_EQ(Play(scene, 120), 0) << fill << ": no pumping";
    }
    EXPECT_EQ(quality.Level(), AdaptiveQuality::COARSEST);
    quality.Reset();
    Play({.fill = 0.006}, 5);
    EXPECT_EQ(quality.Current(), (Quality{.isAntiAliased = false})) << "the anti-aliasing alone";
}

TEST_F(Adapting, AStepThatSavesNextToNothingIsTakenBackAndTriedLessAndLessOften) {
    // Frames that are long for their triangles, not their pixels: only the anti-aliasing is worth giving up.
    const Scene crowded{.fixed = 0.014, .fill = 0.003};
    Play(crowded, 5);
    EXPECT_EQ(quality.Level(), 1);
    EXPECT_LE(Play(crowded, 120), 8) << "a try and its return after each of a few holds";
    EXPECT_EQ(quality.Level(), 1);

    // Giving up the anti-aliasing is not taken back, however little it saves.
    quality.Reset();
    const Scene triangles{.fixed = 0.02, .fill = 0.0005};
    Play(triangles, 30);
    EXPECT_GE(quality.Level(), 1);
}

TEST_F(Adapting, WhereStretchingCostsMoreThanTheFirstSmallerWorldSavesTheSmallestIsTriedAndKeptIfItPays) {
    // As a software renderer draws a lobby at 1920x1080 on four cores: 0.85 of the size is dearer than the full size,
    // 0.6 of it a fifth cheaper.
    const Scene stretched{.fixed = 0.0059, .fill = 0.0228, .stretch = 0.0083};
    ASSERT_GT(stretched.Cost(AdaptiveQuality::LEVELS[2]), stretched.Cost(AdaptiveQuality::LEVELS[1]));
    Play(stretched, 10);
    EXPECT_EQ(quality.Level(), AdaptiveQuality::COARSEST);
    EXPECT_EQ(Play(stretched, 120), 0) << "no pumping";

    // Where even the smallest saves too little for its blur, the full size comes back and is held.
    quality.Reset();
    const Scene costly{.fixed = 0.006, .fill = 0.014, .stretch = 0.0083};
    Play(costly, 10);
    EXPECT_EQ(quality.Level(), 1);
    // A try is three moves: to the first smaller world, to the smallest, and back.
    EXPECT_LE(Play(costly, 120), 12);

    // Where the full size keeps the rate, or all but keeps it, the smallest is not tried at all.
    quality.Reset();
    const Scene close{.fixed = 0.0059, .fill = 0.0115, .stretch = 0.0083};
    int coarsest = 0;
    for (double played = 0; played < 120; played += BUDGET) {
        quality.Observe(close.Cost(quality.Current()) * (1 + std::uniform_real_distribution(-0.05, 0.05)(random)));
        coarsest = std::max(coarsest, quality.Level());
    }
    EXPECT_EQ(coarsest, 2) << "the first smaller world, and no further";
    EXPECT_EQ(quality.Level(), 1);
}

TEST_F(Adapting, AHitchOrAShortBurstOfLongFramesMovesNothing) {
    const Scene light{.fill = 0.003};
    Play(light, 5);
    quality.Observe(2);
    EXPECT_EQ(Play(light, 5), 0) << "after a hitch";
    EXPECT_EQ(Play({.fill = 0.05}, 0.4) + Play(light, 5), 0) << "after a burst";
    EXPECT_EQ(quality.Level(), 0);
}

TEST_F(Adapting, WhenTimeComesBackTheQualityReturnsStepByStepAfterAWhile) {
    Play({.fill = 0.05}, 10);
    ASSERT_EQ(quality.Level(), AdaptiveQuality::COARSEST);

    const Scene light{.fill = 0.002};
    Play(light, 0.7);
    EXPECT_EQ(quality.Level(), AdaptiveQuality::COARSEST) << "not at once";
    int finest = quality.Level();
    for (double played = 0; played < 60 && quality.Level() > 0; played += 0.5) {
        Play(light, 0.5);
        EXPECT_LE(quality.Level(), finest) << "only up";
        EXPECT_GE(quality.Level(), finest - 1) << "a step at a time";
        finest = quality.Level();
    }
    EXPECT_EQ(quality.Level(), 0);
}

TEST_F(Adapting, FramesOnTheEdgeOfTooLongSettleWithoutPumping) {
    // Without anti-aliasing the frame is just within what is kept free, and varies by a fifth.
    const Scene edge{.fill = 0.0099};
    Play(edge, 5, 0.2);
    EXPECT_LE(Play(edge, 120, 0.2), 2);
}

TEST_F(Adapting, AFinerLevelThatFailsIsTriedLessAndLessOften) {
    // Each time the scene lightens for a moment the finer level looks affordable, and fails once it is back.
    const Scene heavy{.fill = 0.0075}, light{.fill = 0.001};
    Play(heavy, 5);
    ASSERT_EQ(quality.Level(), 1);
    int tries = 0;
    for (int round = 0; round < 20; ++round) {
        tries += Play(light, 2.5) > 0 ? 1 : 0;
        Play(heavy, 5);
    }
    EXPECT_GE(tries, 1);
    EXPECT_LE(tries, 8) << "over 150 s";
}

}
}
