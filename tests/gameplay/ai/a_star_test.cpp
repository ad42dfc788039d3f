/*
 * Searches small boards for the cheapest way up and checks path, cost and the cases without a way.
 * Coordinates name the line first and then the column, whereas the spawner takes the column first:
 * SpawnBlock(2, 4, 9) fills {4, 2}.
 */
#include "gameplay/ai/a_star.h"

#include "gameplay/ai/rival_fixture.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using Cells = std::vector<Coordinates>;

/// The player's snake searches a grid of the lines 0 to 4.
class AStarTest : public RivalTest {
protected:
    AStarTest() {
        rules.grid = grid;
        rules.ai = Make<AI>();
        rules.ai->snake = player;
        Load("Versus");
        grid.GetOrCreateLine(0);
        grid.GetOrCreateLine(4);
    }

    Cells Way(Coordinates start, Coordinates goal) {
        // A single goal that can't be reached still gives a value, an empty path with infinite
        // cost. Only a search that gives up has none, and value() would throw on it.
        const AStar::Path path = AStar::Search(rules, start, goal, cost).value();
        return {path.begin(), path.end()};
    }

    AI_AStarEvaluator_GoToItemTarget rules;
    float cost = 0;
};

TEST_F(AStarTest, StayingIsFreeAndGoingDownImpossible) {
    EXPECT_EQ(Way({2, 2}, {2, 2}), (Cells{{2, 2}}));
    EXPECT_EQ(cost, 0);
    EXPECT_EQ(Way({2, 2}, {1, 2}), Cells());
    EXPECT_EQ(cost, infinity);
    EXPECT_FALSE(AStar::CanTravelTo(rules, {2, 2}, Coordinates{1, 2}));
}

TEST_F(AStarTest, ABlockIsEnteredOnlyFromBelowAndWithABallToSpare) {
    spawner.SpawnBlock(2, 2, 5);
    EXPECT_EQ(Way({1, 2}, {2, 2}), Cells());
    player.Give(1);
    EXPECT_EQ(Way({1, 2}, {2, 2}), (Cells{{1, 2}, {2, 2}}));
    // One step up and the block's 5.
    EXPECT_EQ(cost, 6);
    EXPECT_EQ(Way({2, 1}, {2, 2}), Cells());
}

TEST_F(AStarTest, APathGoesRoundWallsAndThroughBalls) {
    spawner.SpawnBar(2, 0, 1);
    EXPECT_EQ(Way({1, 2}, {1, 3}), Cells());
    EXPECT_EQ(Way({1, 2}, {2, 3}), (Cells{{1, 2}, {2, 2}, {2, 3}}));

    spawner.SpawnBall(0, 3, 1);
    // Several ways of three steps lead to the goal; the one through the ball's cell must win.
    EXPECT_EQ(Way({2, 1}, {4, 0}).at(2), (Coordinates{3, 0}));
    EXPECT_FLOAT_EQ(cost, 2.01f);
}

TEST_F(AStarTest, TheCheapestGoalWinsAndTheFirstOfEquals) {
    const Coordinates start{3, 2};
    spawner.SpawnBlock(2, 4, 9);
    // The first goal lies below the start and the second behind a block of 9. {4, 1} and {4, 3}
    // cost the same, so the one listed first is taken.
    const Cells goals{{0, 0}, {4, 2}, {4, 0}, {4, 1}, {4, 3}};
    EXPECT_THAT(AStar::Search(rules, start, goals).value(),
                ElementsAre(start, Coordinates{3, 1}, Coordinates{4, 1}));
    EXPECT_TRUE(AStar::CanTravelTo(rules, start, goals));

    const auto outOfReach = std::span(goals).first(2);
    EXPECT_FALSE(AStar::Search(rules, start, outOfReach));
    EXPECT_FALSE(AStar::CanTravelTo(rules, start, outOfReach));
}

TEST_F(AStarTest, ALongSearchGivesUp) {
    grid.GetOrCreateLine(400);
    EXPECT_FALSE(AStar::Search(rules, {0, 0}, Coordinates{400, 0}));
    EXPECT_EQ(Logged("Loop too long"), 1);
    // A hundred steps are within the limit and make 101 cells, as the start is counted.
    EXPECT_EQ(Way({0, 0}, {100, 0}).size(), 101u);
}

}  // namespace
}  // namespace coilrun
