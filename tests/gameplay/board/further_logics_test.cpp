/*
 * Runs four spawner logics on the shared test board and checks which lines hold blocks, bars,
 * bonus blocks or a milestone. A test installs its logic with Use before Play, since Play already
 * creates the opening lines. GenerateThrough then asks for more lines without letting time pass,
 * and the helpers read the result back from the grid and the block manager.
 */
#include <algorithm>

#include "engine/ui/label.h"
#include "gameplay/board/easier_logic.h"
#include "gameplay/board_fixture.h"
#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/bonus/bonus_block_spawner_logic.h"
#include "gameplay/distance/distance_mile_stone.h"
#include "gameplay/distance/distance_spawner_logic.h"
#include "gameplay/leveling/big_block_level_logic.h"
#include "gameplay/leveling/level_manager.h"

namespace coilrun {
namespace {

using namespace ::testing;

class FurtherLogicsTest : public BoardTest {
protected:
    FurtherLogicsTest() {
        movement.verticalSpeed = 0;
        settings.minBlockValue = settings.maxBlockValue = 20;
    }

    /// With one block line and one ball line between barrages, unless the test says otherwise.
    template <class Logic>
    Logic& Use() {
        // The assignment replaces the whole settings object and fields left out take their
        // defaults, so a test changes its own fields on the returned logic, after this call.
        auto& logic = Make<Logic>();
        logic.settings = {
            .maxLinesBetweenBlockLine = 1, .minBlockLineBetweenBarrage = 1, .maxBlockLineBetweenBarrage = 1};
        spawner.logic = logic;
        return logic;
    }

    void GenerateThrough(int line) const {
        while (spawner.CurrentLineIndex() <= line) spawner.logic->CreateNextLine();
    }

    /// In rising order.
    std::vector<int> ValuesOf(int line) const {
        // Empty cells add nothing, so the size tells how many blocks the line holds, and sorting
        // makes the check independent of their columns.
        std::vector<int> values;
        for (int x = 0; x < 5; ++x) {
            if (BlockAt(x, line)) values.push_back(BlockAt(x, line)->Value());
        }
        std::ranges::sort(values);
        return values;
    }

    bool AreEmpty(int firstLine, int lastLine) const {
        for (int line = firstLine; line <= lastLine; ++line) {
            for (int x = 0; x < 5; ++x) {
                if (grid.GetItem(line, x)) return false;
            }
        }
        return true;
    }

    std::vector<int> BonusLines() const {
        std::vector<int> lines;
        for (const Block* block : blocks.Blocks()) {
            if (block->Type() == BlockType::BONUS)
                lines.push_back(grid.WorldPositionToCoordinates(block->Position()).i);
        }
        return lines;
    }

    // The lines that `Use` gives these roles.
    static constexpr int warmUpBarrage = 10;
    static constexpr int firstBlockLine = 14;
    static constexpr int firstBarrage = 16;
};

// One easy and two medium blocks are counted out, and the remaining two of the five cells go to
// the impossible kind, although far more are asked for. The three counts together exceed an int.
// The value 61 is one above the 60 starting balls.
TEST_F(FurtherLogicsTest, AControlledBarrageHoldsTheCountedBlocksAndAnImpossibleOneOutgrowsTheDearest) {
    InitializeSdk(R"({"TKRC_ControlledLevelGeneration": {"amountOfEasyBlocksInBarrage": 1,
        "amountOfMediumBlocksInBarrage": 2, "amountOfImpossibleBlocksInBarrage": 2147483647}})");
    Use<EasierLogic>().settings.barSpawnProbability = 1;
    player.startBallCount = 60;
    Play();
    EXPECT_THAT(ValuesOf(warmUpBarrage), AllOf(SizeIs(5), Each(Le(6))));
    GenerateThrough(firstBlockLine);
    EXPECT_THAT(bars.Bars(), IsEmpty()) << "no bars lead up to a barrage";
    GenerateThrough(firstBarrage);
    EXPECT_THAT(ValuesOf(firstBarrage), ElementsAre(Le(6), 25, 25, 61, 61));
    EXPECT_THAT(bars.Bars(), SizeIs(4));
}

// With no delta the blocks stand exactly 6 lines apart, and stopping at 35 leaves the countdown to
// the next one part-way.
TEST_F(FurtherLogicsTest, ABonusBlockComesOnceItsLinesHavePassedOutsideFuriesAndRoulettes) {
    InitializeSdk(
        R"({"TKRC_BonusBlock": {"spawnLinePeriod": 6, "spawnLineDelta": 0, "spawnLineStartDelay": 3}})");
    auto& roulette = Make<BonusBlockManager>();
    roulette.UI = Make<CanvasGroup>().Object();
    roulette.iconSwaper = roulette.UI->AddChild("Icon").Add<Image>();
    auto& logic = Use<BonusBlockSpawnerLogic>();
    Play();
    GenerateThrough(35);
    EXPECT_THAT(BonusLines(), ElementsAre(22, 28, 34));

    const int linesLeft = logic.LineBeforeBonusBlock();
    roulette.ShowUI(true);
    GenerateThrough(45);
    roulette.Cancel();
    player.furyController->StartFury();
    GenerateThrough(55);
    EXPECT_EQ(logic.LineBeforeBonusBlock(), linesLeft);
}

TEST_F(FurtherLogicsTest, ALevelEndsWithABigBlockBetweenEmptyLinesAndOtherModesHaveNone) {
    Make<LevelManager>();
    LevelManager::SetLevel(3);
    // With balls this frequent, empty lines near the end are the logic's doing and not chance.
    Use<BigBlockLevelLogic>().settings.ballSpawnProbability = 1;
    Play("Leveling");
    GenerateThrough(45);
    EXPECT_FALSE(AreEmpty(40, 40));
    EXPECT_TRUE(AreEmpty(41, 42) && AreEmpty(44, 45));
    EXPECT_THAT(ValuesOf(43), ElementsAre(3));
    EXPECT_NE(dynamic_cast<BigBlock*>(BlockAt(2, 43)), nullptr);

    modes.SetGameMode("Classic");
    game.Restart();
    game.GameStart();
    GenerateThrough(45);
    EXPECT_FALSE(AreEmpty(44, 45));
}

TEST_F(FurtherLogicsTest, AMilestoneStandsInAGapAndSpeedsUpOnlyTheRunThatPlacedIt) {
    auto& marker = Make<DistanceMileStone>();
    marker.UI = marker.Object().AddChild("Look");
    marker.text = marker.UI->Add<WorldText>();
    // Wider than the board, 5 × 2.1 = 10.5, so that no column leads past the marker.
    marker.trigger = marker.Object().Add<BoxCollider>(Vec2(12, 0.3f));
    marker.trigger->SetTrigger(true);
    auto& logic = Use<DistanceSpawnerLogic>();
    logic.settings.ballSpawnProbability = 1;
    logic.mileStone = marker;
    movement.verticalSpeed = 5;
    movement.ballSpeedMode = EBallSpeedMode::ByMilestone;
    Play();
    GenerateThrough(55);
    EXPECT_TRUE(AreEmpty(45, 54) && !AreEmpty(44, 44) && !AreEmpty(55, 55));
    EXPECT_EQ(marker.text->Text(), "50m");
    EXPECT_EQ(marker.Object().Position(), spawner.GetCellPosition(2, 50));

    game.GameOver();
    EXPECT_FALSE(marker.UI->ActiveSelf());
    game.CancelGameOver();
    EXPECT_TRUE(marker.UI->ActiveSelf());

    // Brought within reach: at speed 5 the snake passes height 2 within the second, and 5 becomes
    // 5.5.
    marker.Object().SetPosition({0, 2, 0});
    RunFor(1);
    EXPECT_FLOAT_EQ(player.BaseVerticalSpeedWithModifiers(), 5.5f);
    game.Restart();
    game.GameStart();
    RunFor(1);
    EXPECT_FLOAT_EQ(player.BaseVerticalSpeedWithModifiers(), 5);
    EXPECT_FALSE(marker.UI->ActiveSelf());
}

}  // namespace
}  // namespace coilrun
