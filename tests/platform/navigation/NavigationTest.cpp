/*
 * Bakes small worlds of corridor cells and checks the routes, the walking agents and the obstacles
 * in them. AddCell lays out geometry that InCell addresses and IsInsideAnObstacle describes a
 * second time, so the three must change together. The mesh tests query NavMesh directly, while the
 * agent and obstacle tests set destinations and let frames run until a predicate holds. Those
 * predicates often measure something at each poll as well, such as the closest approach.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Geometry.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSource.h"
#include "platform/navigation/NavVariant.h"
#include "platform/scene/Object.h"
#include "support/Frames.h"

using namespace Platform;
using namespace Testing;

namespace {

constexpr float CELL = 8;

/// A stretch of corridor along x, and beside it a room with a door of 1.2 m and a bed.
Object& AddCell(int index) {
    // The floor runs from z = -1.5 to 7.5 and the front wall stands at z = 1.5. Each half of that
    // wall is centred 2.3 from the middle and 3.4 long, so it covers 0.6 to 4 and leaves the door
    // between -0.6 and 0.6. Floors are as long as the cells are apart, so neighbouring corridors
    // join without a gap.
    Object& cell = Object::Create("cell");
    cell.SetPosition({CELL * static_cast<float>(index) + 1.37F, 0, 0});
    cell.Add<NavSource>(NavSource::Floor({0, -0.1F, 3}, {CELL, 0.2F, 9}));
    for (const float side : {-1.0F, 1.0F}) {
        cell.Add<NavSource>(NavSource::Obstacle({side * 2.3F, 1.5F, 1.5F}, {3.4F, 3, 0.05F}));
        cell.Add<NavSource>(NavSource::Obstacle({side * 4, 1.5F, 4.5F}, {0.05F, 3, 6}));
    }
    // The lintel spans y = 2.2 to 3, leaving the doorway open below it.
    cell.Add<NavSource>(NavSource::Obstacle({0, 2.6F, 1.5F}, {1.2F, 0.8F, 0.2F}));
    cell.Add<NavSource>(NavSource::Obstacle({0, 0.3F, 4}, {2, 0.6F, 2}));
    return cell;
}

Vec3 InCell(int index, float x, float z) { return {CELL * static_cast<float>(index) + 1.37F + x, 0, z}; }

bool IsInsideAnObstacle(Vec3 point) {
    // Folds x to its distance from the nearest cell's middle, so one cell's shape serves for all.
    // For x = 3 in cell 2, the remainder of 19 by 8 is 3.
    const float x = std::abs(std::remainder(point.x - 1.37F, CELL));
    // The door's half width of 0.6 is narrowed to 0.45, and the bed's half side of 1 is widened to
    // 1.1. A point therefore counts as inside slightly before it touches either.
    return (std::abs(point.z - 1.5F) < 0.15F && x > 0.45F) || (x < 1.1F && std::abs(point.z - 4) < 1.1F);
}

NavAgent& AddAgent(Vec3 position) {
    Object& object = Object::Create("agent");
    object.SetPosition(position);
    return object.Add<NavAgent>({});
}

// A path still being worked out counts as busy, otherwise an agent would look idle right after
// SetDestination.
bool IsIdle(const NavAgent& agent) { return !agent.HasPath() && !agent.IsPathPending(); }

NavObstacle& AddObstacle(Vec3 position) {
    Object& object = Object::Create("obstacle");
    object.SetPosition(position);
    return object.Add<NavObstacle>({});
}

}

TEST(NavMesh, RoutesAreShortAndEndOnTheMesh) {
    for (int i = 0; i < 30; ++i) AddCell(i);
    // The first route passes 29 cells of 8 m, hence 232. Going from one room to the next leads out
    // of one door and in at the other, and the way past the bed takes 5.6 m where a straight line
    // would take 3.6. The last target lies far off the floor: the route ends 1.2 m along, 0.3
    // short of the edge at z = -1.5, and still counts as complete.
    const struct {
        Vec3 from, to;
        float length;
    } routes[] = {
        {InCell(0, 0, 0), InCell(29, 0, 0), 232},        {InCell(0, 0, 0), InCell(0, 0, 2.4F), 2.4F},
        {InCell(0, 0, 2.4F), InCell(1, 0, 2.4F), 10.3F}, {InCell(3, 0, 2.4F), InCell(3, 0, 6), 5.6F},
        {InCell(0, 0, 0), InCell(0, 0, -20), 1.2F},
    };
    for (const auto& route : routes) {
        const auto path = NavMesh::FindPath(route.from, route.to);
        ASSERT_TRUE(path.isComplete) << route.length;
        EXPECT_NEAR(path.Length(), route.length, 0.5);
        EXPECT_NEAR(path.corners.back().y, 0, 0.011);
    }
    // The point asked for is the middle of the bed, so the nearest one on the mesh has to lie
    // outside it.
    EXPECT_FALSE(IsInsideAnObstacle(*NavMesh::NearestPoint(InCell(2, 0, 4))));
}

TEST(NavMesh, FollowsVariantsButNotWhatIsShown) {
    Object& cell = AddCell(0);
    Object& locked = cell.AddChild("locked");
    locked.Add<NavVariant>();
    // The bar fills the doorway, which is the only way into the room.
    locked.AddChild("bar").Add<NavSource>(NavSource::Obstacle({0, 1, 1.5F}, {1.2F, 2, 0.1F}));
    // Hiding the whole cell must not remove it from the mesh. From here on only the active state
    // and the place of the child with the NavVariant make a difference.
    cell.SetActive(false);

    const auto isOpen = [] { return NavMesh::FindPath(InCell(0, 0, 0), InCell(0, 3, 6)).isComplete; };
    EXPECT_FALSE(isOpen());
    locked.SetActive(false);
    EXPECT_TRUE(isOpen());
    locked.SetActive(true);
    EXPECT_FALSE(isOpen());
    // Moves the bar 50 m away from the door while its object stays active, so a variant's position
    // has to be followed as well as its state.
    locked.SetLocalPosition({0, 0, 50});
    EXPECT_TRUE(isOpen());
}

TEST(NavMesh, BakesOnlyWhatItHasNotSeen) {
    std::vector<Ref<Object>> cells;
    for (int i = 0; i < 10; ++i) cells.emplace_back(AddCell(i));
    NavMesh::Refresh();
    const int whole = NavMesh::BakeCount();
    cells.emplace_back(AddCell(10));
    NavMesh::Refresh();
    const int grown = NavMesh::BakeCount();
    // One more cell at the end of ten may cost at most four bakes, so growth must not bake the
    // earlier cells again.
    EXPECT_LE(grown - whole, 4);

    for (const auto& cell : cells) cell->Destroy();
    RunFrames();
    EXPECT_FALSE(NavMesh::NearestPoint(Vec3(0)));
    // The same cells come back in reverse order, and the bake count must stay as it was. What was
    // baked before has to be found again by its content, whatever the order in which the sources
    // were added.
    for (int i = 10; i >= 0; --i) AddCell(i);
    EXPECT_TRUE(NavMesh::FindPath(InCell(0, 0, 0), InCell(10, 3, 6)).isComplete);
    EXPECT_EQ(NavMesh::BakeCount(), grown);
}

TEST(NavAgent, ShowsItsArrivalForAFrameThenHoldsNoPath) {
    AddCell(0);
    // At this pace a single frame can cover the whole way, yet the arrival must still be visible
    // as a path with no distance left.
    Time::SetScale(100);
    auto& agent = AddAgent(InCell(0, -3, 0));
    agent.SetDestination(InCell(0, 3, 6));
    EXPECT_TRUE(agent.IsPathPending());
    ASSERT_TRUE(RunUntil("the agent to arrive", 10, [&] { return agent.HasPath() && agent.RemainingDistance() == 0; }));
    EXPECT_LT(Distance(agent.GetObject().Position(), InCell(0, 3, 6)), 0.001F);
    RunFrames();
    EXPECT_TRUE(IsIdle(agent));
}

TEST(NavAgent, KeepsItsWayThroughStopsAndGrowth) {
    AddCell(0);
    AddCell(1);
    auto& agent = AddAgent(InCell(0, 0, 0));
    // Cell 2 does not exist yet, so the destination is off the mesh when it is set. It is not set
    // again after the cell is added, so the agent has to find the rest of the way by itself.
    agent.SetDestination(InCell(2, 3, 6));
    RunSeconds(1);
    agent.SetStopped(true);
    const Vec3 stoppedAt = agent.GetObject().Position();
    AddCell(2);
    RunSeconds(1);
    // Compared exactly: neither being stopped nor the new mesh may shift the agent at all.
    EXPECT_EQ(agent.GetObject().Position(), stoppedAt);

    agent.SetStopped(false);
    ASSERT_TRUE(RunUntil("the agent to arrive", 15, [&] { return IsIdle(agent); }));
    EXPECT_LT(Distance(agent.GetObject().Position(), InCell(2, 3, 6)), 0.001F);
}

TEST(NavAgent, WalksRoundOthers) {
    AddCell(0);
    AddCell(1);
    for (const bool isOtherWalking : {false, true}) {
        auto& agent = AddAgent(InCell(0, 0, 0));
        // The other stands in the agent's way at x = 6, between 0 and 10. In the second round it
        // walks towards -2, so the two meet head-on.
        auto& other = AddAgent(InCell(0, 6, 0));
        agent.SetDestination(InCell(1, 2, 0));
        if (isOtherWalking) other.SetDestination(InCell(0, -2, 0));

        float closest = INFINITY;
        ASSERT_TRUE(RunUntil("the agent to arrive", 10, [&] {
            closest = std::min(closest, Distance(agent.GetObject().Position(), other.GetObject().Position()));
            return IsIdle(agent);
        }));
        EXPECT_GT(closest, 0.5F) << isOtherWalking;
        agent.GetObject().Destroy();
        other.GetObject().Destroy();
        // Lets the destruction take effect, so that the next round starts with two agents only.
        RunFrames();
    }
}

TEST(NavAgent, ACrowdNeverSticksOrCutsThroughWalls) {
    for (int i = 0; i < 4; ++i) AddCell(i);
    std::vector<Ref<NavAgent>> crowd;
    // Ten agents start on each of four points, so they also have to get out of one another.
    for (int i = 0; i < 40; ++i) crowd.emplace_back(AddAgent(InCell(i % 4, 0, 0)));

    int round = 0;
    for (const float scale : {1.0F, 10.0F, 3.0F, 10.0F}) {
        Time::SetScale(scale);
        ++round;
        for (int i = 0; i < 40; ++i) {
            // Gives -3 to 3. In round 2, agent 10 gets x = 12 % 7 - 3 = 2 and cell (3 + 20) % 4 =
            // 3. There are 28 such places for 40 agents, so some share one, and each must still
            // end within a millimetre of its own destination.
            const auto x = static_cast<float>((i + round) % 7 - 3);
            crowd[i]->SetDestination(InCell((i / 3 + i * round) % 4, x, 6));
        }
        // The limit shrinks as the pace grows, to 2.5 at a scale of 10.
        ASSERT_TRUE(RunUntil("the crowd to arrive", 25 / scale, [&] {
            // EXPECT rather than ASSERT, because an ASSERT returns without a value and this lambda
            // has to return a bool.
            for (const auto& agent : crowd) EXPECT_FALSE(IsInsideAnObstacle(agent->GetObject().Position()));
            return std::ranges::all_of(crowd, [](const auto& agent) { return IsIdle(*agent); });
        }));
        for (const auto& agent : crowd)
            EXPECT_LT(Distance(agent->GetObject().Position(), agent->Destination()), 0.001F);
    }
}

TEST(NavObstacle, IsWalkedRoundWhereverItIsButNeverWaitedFor) {
    AddCell(0);
    AddCell(1);
    auto& obstacle = AddObstacle(InCell(0, 3, 0));
    auto& passer = AddAgent(InCell(0, -2, 0));
    passer.SetDestination(InCell(1, 2, 0));
    // It moves by itself, and those who come are steered by where it stands now.
    obstacle.GetObject().SetPosition(InCell(0, 5, 0));
    auto& arriver = AddAgent(InCell(1, 0, 0));
    // The arriver is sent to the very spot where the obstacle stands, which an obstacle that is
    // not firm must allow.
    arriver.SetDestination(obstacle.GetObject().Position());

    float closest = INFINITY;
    ASSERT_TRUE(RunUntil("both to arrive", 10, [&] {
        closest = std::min(closest, Distance(passer.GetObject().Position(), obstacle.GetObject().Position()));
        return IsIdle(passer) && IsIdle(arriver);
    }));
    EXPECT_GT(closest, 0.5F);
    EXPECT_LT(Distance(arriver.GetObject().Position(), obstacle.GetObject().Position()), 0.001F);
}

TEST(NavObstacle, AFirmOneIsNotWalkedIntoAndIsReachedOnceItGivesWay) {
    AddCell(0);
    auto& obstacle = AddObstacle(InCell(0, 3, 0));
    obstacle.SetFirm(true);
    auto& arriver = AddAgent(InCell(0, -3, 0));
    arriver.SetDestination(obstacle.GetObject().Position());
    // The distance at which the two circles just touch.
    const float room = arriver.Radius() + obstacle.Radius();

    RunSeconds(5);
    const float waiting = Distance(arriver.GetObject().Position(), obstacle.GetObject().Position());
    // While the obstacle is firm the agent may come up to touching distance but no nearer, and
    // must not give up further away than 0.1.
    EXPECT_GE(waiting, room);
    EXPECT_LT(waiting, room + 0.1F) << "it waits close by";

    // The destination is not set again: the waiting agent has to keep it and go on once the way is
    // free.
    obstacle.SetFirm(false);
    ASSERT_TRUE(RunUntil("the agent to arrive", 5, [&] { return IsIdle(arriver); }));
    EXPECT_LT(Distance(arriver.GetObject().Position(), obstacle.GetObject().Position()), 0.001F);
}

TEST(NavObstacle, ItsWayOutClearsEveryAgentAtItsHeight) {
    AddCell(0);
    auto& obstacle = AddObstacle(InCell(0, 0, 0));
    EXPECT_EQ(obstacle.WayOut(), Vec3(0));

    // The two need 0.6 between them. An agent 0.4 to the right asks for 0.2 to the left, one 0.5
    // behind asks for 0.1 forward, and one at exactly 0.6 asks for nothing. The last is as near as
    // 0.3 but 2.5 higher, so it does not count.
    const struct {
        Vec3 agent;
        Vec3 heading;
        Vec3 wayOut;
    } cases[] = {
        {{0.4F, 0, 0}, {0, 0, 0}, {-0.2F, 0, 0}},
        {{0, 0, -0.5F}, {1, 0, 0}, {0, 0, 0.1F}},
        {{0.6F, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{0.3F, 2.5F, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& each : cases) {
        Object& agent = AddAgent(InCell(0, 0, 0) + each.agent).GetObject();
        const Vec3 wayOut = obstacle.WayOut(each.heading);
        EXPECT_NEAR(Distance(wayOut, each.wayOut), 0, 1e-4F) << each.agent.x << " " << each.agent.z;
        agent.Destroy();
        RunFrames();
    }

    // Head-on, it is sent off to its right rather than straight back, and clear all the same.
    Object& ahead = AddAgent(InCell(0, 0.3F, 0)).GetObject();
    const Vec3 wayOut = obstacle.WayOut(RIGHT);
    EXPECT_LT(wayOut.x, 0);
    EXPECT_LT(wayOut.z, 0);
    // Only the distance on the ground matters, so height is dropped before measuring. The
    // tolerance absorbs rounding where the way out ends exactly at 0.6.
    EXPECT_GE(Length(Flattened(obstacle.GetObject().Position() + wayOut - ahead.Position())), 0.6F - 1e-4F);
}
