/*
 * Checks path finding on a grid and the walkers that follow its paths. The GridGraph tests
 * question a graph built from plain rectangles; the fixture builds a small scene with a table
 * between the walker and its usual goal. There a request goes to the Seeker, the answer comes
 * through OnPathComplete once frames have run, and the PathFollower moves the node along it.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavigationGrid.h"
#include "engine/navigation/PathFollower.h"
#include "support/engine/EngineTest.h"

namespace velvaro {
namespace {

using testing::ElementsAre;

const Rect kFloor{{0, 0}, {20, 20}};

TEST(GridGraph, GoesStraightWhereItCanAndTurnsOnlyAtCorners) {
    const Rect wall[] = {{{9, 0}, {11, 15}}};
    GridGraph graph(kFloor, .5f, wall);
    EXPECT_THAT(graph.FindPath({1.1f, 1}, {7, 13.3f}), ElementsAre(Vec2(1.1f, 1), Vec2(7, 13.3f)));

    const auto around = graph.FindPath({2, 2}, {18, 2});
    float length = 0;
    for (size_t i = 1; i < around.size(); ++i) length += glm::distance(around[i - 1], around[i]);
    EXPECT_LE(around.size(), 5u);
    // The shortest way touches the wall's upper corners at (9, 15) and (11, 15): two slopes of
    // about 14.8 and 2 across, 31.5 in all. The slack allows for the grid's cells.
    EXPECT_NEAR(length, 2 * std::hypot(7, 13) + 2, 1.5);
    EXPECT_EQ(around.back(), Vec2(18, 2));
}

TEST(GridGraph, LeadsAsNearAsOneCanGet) {
    // A wall across the floor, a table, and a cupboard with a hollow in it.
    const Rect blocked[] = {{{14, 0}, {15, 20}}, {{4, 4}, {8, 8}},   {{0, 16}, {4, 18}},
                            {{0, 19}, {4, 20}},  {{0, 16}, {1, 20}}, {{2, 16}, {4, 20}}};
    GridGraph graph(kFloor, 1, blocked);
    // A goal that can be reached is the exact end of the path. Otherwise the path ends at the
    // centre of a free cell near it, such as (8.5, 6.5) beside the table's edge at 8. The start is
    // kept as given even when it is blocked, walled in or off the floor.
    const std::tuple<const char*, Vec2, Vec2, Vec2> cases[] = {
        {"onto the table", {1, 1}, {7.4f, 6.5f}, {8.5f, 6.5f}},
        {"behind the wall", {1, 1}, {18, 10.5f}, {13.5f, 10.5f}},
        {"off the floor", {1, 1}, {10.5f, -30}, {10.5f, .5f}},
        {"down from the table", {6, 5}, {12, 12}, {12, 12}},
        {"out of the hollow", {1.5f, 18.5f}, {12, 12}, {12, 12}},
        {"in from outside", {-5, 3}, {12, 12}, {12, 12}},
    };
    for (const auto& [name, from, to, end] : cases) {
        const auto path = graph.FindPath(from, to);
        ASSERT_FALSE(path.empty()) << name;
        EXPECT_EQ(path.front(), from) << name;
        EXPECT_EQ(path.back(), end) << name;
    }
}

class NavigationTest : public EngineTest {
protected:
    Node& cafe = Make(R"(
NavigationGrid: {size: 20}
children:
  - {name: Table, Obstacle: {size: [2, 8]}}
  - {name: Walker, position: [-6, 0], Seeker: {}, PathFollower: {maxSpeed: 6}})");
    Node& walker = *cafe.Find("Walker");
    Seeker& seeker = walker.Require<Seeker>();
    PathFollower& follower = walker.Require<PathFollower>();
};

TEST_F(NavigationTest, NoWayCrossesAnObstacle) {
    const auto anywhere = [] { return Vec2(Random::Range(0.f, 20.f), Random::Range(0.f, 20.f)); };
    std::vector<Rect> boxes;
    for (int i = 0; i < 14; ++i) boxes.push_back(Rect::Around(anywhere(), anywhere() / 4.f + .6f));
    GridGraph graph(kFloor, .5f, boxes);
    for (int i = 0; i < 200; ++i) {
        const auto path = graph.FindPath(anywhere(), anywhere());
        // A start inside a box has to cross it to get out, so its first leg is not checked.
        for (size_t leg = graph.IsWalkable(path[0]) ? 1 : 2; leg < path.size(); ++leg) {
            // A leg is no longer than the floor's diagonal of 28.3, so the samples lie less than
            // .3 apart, closer than the cells of .5.
            for (float t = .003f; t < 1; t += .01f)
                ASSERT_TRUE(graph.IsWalkable(Lerp(path[leg - 1], path[leg], t))) << i;
        }
    }
}

TEST_F(NavigationTest, AWalkerKeepsItsSpeedAndStandsOnEveryPoint) {
    std::vector<Vec2> ahead;
    seeker.OnPathComplete.Connect(&walker, [&](const WalkPath& path) { ahead = path.points; });
    seeker.StartPath(walker.Position(), {6, 0});
    Frames();
    ASSERT_GT(ahead.size(), 2u);
    const float seconds = follower.RemainingDistance() / 6;

    int frames = 0;
    // The bound ends the loop if the walker gets stuck. The way round the table is about 14.8
    // long, which at speed 6 takes some 148 frames.
    for (; !follower.ReachedEndOfPath() && frames < 600; ++frames) {
        Frames();
        // Equality is exact, so a point is struck off only when a frame ends right on it. A walker
        // that cut past a corner would leave that point in the list.
        std::erase(ahead, walker.Position());
    }
    EXPECT_THAT(ahead, testing::IsEmpty());
    EXPECT_NEAR(frames, seconds * 60, 3);
}

TEST_F(NavigationTest, AWalkerWaitsWhileHeldAndHeedsOnlyTheLatestRequest) {
    seeker.StartPath(walker.Position(), {-6, 8});
    seeker.StartPath(walker.Position(), {-6, -3});
    follower.SetCanMove(false);
    Seconds(1);
    // The second goal is 3 away and the first is 8, so this also shows which request won.
    EXPECT_FLOAT_EQ(follower.RemainingDistance(), 3);

    follower.SetCanMove(true);
    Seconds(1);
    EXPECT_EQ(walker.Position(), Vec2(-6, -3));
    EXPECT_TRUE(follower.ReachedEndOfPath());
    seeker.StartPath(walker.Position(), {0, 9});
    // No frame has run since the request, so the request itself must clear the flag.
    EXPECT_FALSE(follower.ReachedEndOfPath());
}

TEST_F(NavigationTest, AScanFollowsTheFurniture) {
    EXPECT_GT(NavigationGrid::Instance()->Graph().FindPath({-6, 0}, {6, 0}).size(), 2u);
    cafe.Find("Table")->Destroy();
    // No frame runs after Destroy, so the scan must already pass over the destroyed table.
    NavigationGrid::Instance()->Scan();
    EXPECT_EQ(NavigationGrid::Instance()->Graph().FindPath({-6, 0}, {6, 0}).size(), 2u);
}

TEST_F(NavigationTest, WithoutAFloorThePathIsAnError) {
    // Covers the whole floor of 20. No scan is asked for here, yet the request must fail.
    Make("Obstacle: {size: 100}");
    bool failed = false;
    seeker.OnPathComplete.Connect(&walker, [&](const WalkPath& path) { failed = path.HasError(); });
    seeker.StartPath(walker.Position(), {6, 0});
    Seconds(1);
    EXPECT_TRUE(failed);
    EXPECT_EQ(walker.Position(), Vec2(-6, 0));
}

}  // namespace
}  // namespace velvaro
