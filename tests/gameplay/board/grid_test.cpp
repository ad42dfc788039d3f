/*
 * Checks how the grid maps points to cells and keeps items by line, using blocks and bars spawned
 * by hand. The constructor already starts a run, and its logic puts nothing on the board, so what
 * stands there comes from the test.
 */
#include "gameplay/board_fixture.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;

class GridTest : public BoardTest {
protected:
    GridTest() { Play(); }
};

TEST_F(GridTest, PointsMapToCellsAndBack) {
    spawner.cellSize = {2, 2};
    // Heights on a border go to the even line: 5 / 2 = 2.5 gives 2, and 7 / 2 = 3.5 gives 4.
    EXPECT_EQ(grid.WorldPositionToCoordinates({0, 5}), (Coordinates{2, 2}));
    EXPECT_EQ(grid.WorldPositionToCoordinates({-2, 7}), (Coordinates{4, 1}));
    EXPECT_EQ(grid.WorldPositionToCoordinates({-5.1f, 0}), (Coordinates{0, -1}));
    EXPECT_EQ(grid.CoordinatesToWorldPosition({3, 4}), Vec2(4, 6));
}

TEST_F(GridTest, LinesAreDroppedOnlyFromTheBottomAndOnlyWhenEmpty) {
    for (const int line : {3, 5, 8}) spawner.SpawnBlock(0, line, 1);
    BlockAt(0, 5)->DestroyPoolInstance();
    EXPECT_EQ(grid.BeginLineIndex(), 3);
    BlockAt(0, 3)->DestroyPoolInstance();
    EXPECT_EQ(grid.BeginLineIndex(), 8);
    EXPECT_NE(BlockAt(0, 8), nullptr);

    EXPECT_TRUE(grid.IsInGrid({3, 0}));
    EXPECT_EQ(grid.GetItem(3, 0), nullptr);
    const Grid::Neighborhood around = grid.Neighbors({8, 0});
    EXPECT_THAT(std::vector(around.begin(), around.end()), ElementsAre(Coordinates{8, 1}, Coordinates{7, 0}));
}

TEST_F(GridTest, ABarWallsExactlyTheLinesItSpansUntilTheNextLoad) {
    for (int length = 1; length <= 8; ++length) {
        spawner.SpawnBar(2, 4, length);
        bars.Bars()[0]->DestroyPoolInstance();
        for (int line = 4; line < 14; ++line) {
            EXPECT_EQ(grid.IsThereAWallBetween({line, 4}, {line, 0}), line > 4 && line <= 4 + length);
        }
        EXPECT_FALSE(grid.IsThereAWallBetween({5, 0}, {5, 2}));
        game.Restart();
    }
}

TEST_F(GridTest, WhatLiesOutsideIsLoggedAndNotStored) {
    spawner.SpawnBlock(0, 6, 1);
    for (const auto& [x, y] : {std::pair(-1, 6), {5, 6}, {0, 2}, {0, 1'000'000}}) spawner.SpawnBlock(x, y, 1);
    for (const auto& [x, y] : {std::pair(-1, 6), {4, 6}, {0, 2}}) spawner.SpawnBar(x, y, 1);
    // Four blocks and three bars; column 4 has no gap to its right for a bar.
    EXPECT_EQ(Logged("outside the grid"), 7);
    EXPECT_EQ(grid.CurrentEndLineIndex(), 6);
}

TEST_F(GridTest, AnItemIsRecycledOnceItsTopHasLeftTheView) {
    spawner.SpawnBlock(0, 1, 1);
    spawner.SpawnBar(0, 0, 3);
    // The block's top is at 2.1 + 1.05 = 3.15, between the two heights tried.
    spawner.Object().SetPosition({0, 9.6f + 3.1f, 0});
    RunFrames();
    EXPECT_EQ(blocks.Blocks().size(), 1U);
    spawner.Object().SetPosition({0, 9.6f + 3.2f, 0});
    RunFrames();
    EXPECT_TRUE(blocks.Blocks().empty());
    EXPECT_EQ(bars.Bars().size(), 1U);
}

}  // namespace
}  // namespace coilrun
