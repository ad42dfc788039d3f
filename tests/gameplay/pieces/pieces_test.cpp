/*
 * Runs short games on a real board and checks what blocks, balls, bars and bursts do to the snake,
 * the score and each other. A test sets its tuning, starts a run with Play or Load, spawns pieces
 * by column and row, lets time pass and then reads the counts. Column 2 lies straight ahead of the
 * starting head, so pieces there are reached without steering. Several pieces come from pools, so
 * some tests look for traces of an earlier use.
 */
#include "engine/core/time.h"
#include "gameplay/board_fixture.h"
#include "gameplay/leveling/leaderboard_access.h"
#include "gameplay/leveling/leaderboard_events.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/pieces/block_value_animator.h"
#include "support/ads_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;

using PiecesTest = BoardTest;

TEST_F(PiecesTest, EachHitCostsABallAndTakesOneOffTheBlock) {
    struct Case {
        int balls;
        int block;
        int ballsLeft;
        int blockLeft;
    };
    Load();
    // A hit costs one ball and one point of the block: 5 balls against 3 leave 2 and score 3. With
    // 3 against 3 the block breaks, yet the run still ends because no ball is left.
    for (const Case test : {Case{5, 1, 4, 0}, {5, 3, 2, 0}, {3, 3, 0, 0}, {2, 3, 0, 1}}) {
        // The start count is set before the restart, which builds the snake from it.
        player.startBallCount = test.balls;
        game.Restart();
        game.GameStart();
        spawner.SpawnBlock(2, 2, test.block);
        RunFor(2);
        EXPECT_EQ(player.BallCount(), test.ballsLeft);
        // A broken block has left the board, so the lookup gives null and counts as 0.
        EXPECT_EQ(BlockAt(2, 2) ? BlockAt(2, 2)->Value() : 0, test.blockLeft);
        EXPECT_EQ(score.Score(), test.balls - test.ballsLeft);
        EXPECT_EQ(game.IsGameOver(), test.ballsLeft == 0);
    }
}

TEST_F(PiecesTest, TheRhythmQuickensOnABlockAndStartsOverOnTheSameObjectLentAgain) {
    std::vector<int> inARow;
    std::vector<float> times;
    player.onHit.Subscribe(this, [&](int count) {
        inARow.push_back(count);
        times.push_back(game.PlayTime());
    });
    // Nine balls outlast the five hits below, so the run cannot end before the second block is
    // broken.
    player.startBallCount = 9;
    Play();
    spawner.SpawnBlock(2, 2, 4);
    while (!blocks.Blocks().empty()) RunFrames();
    // The new block may be the object just returned to the pool; its count must begin at 1 again
    // and not go on to 5.
    spawner.SpawnBlock(2, 3, 1);
    RunFor(1);
    ASSERT_THAT(inARow, ElementsAre(1, 2, 3, 4, 1));
    EXPECT_NEAR(times[1] - times[0], 0.2f, 0.02f);
    EXPECT_NEAR(times[3] - times[2], 0.1f, 0.02f);
}

TEST_F(PiecesTest, ABlockIsNotHitFromTheSide) {
    Play();
    spawner.SpawnBlock(3, 0, 5);
    InputOf(player).pressed = true;
    // The finger pulls the head sideways into the block beside it, which must cost neither of them
    // anything.
    InputOf(player).target = 1;
    RunFor(1);
    EXPECT_EQ(player.BallCount(), 5);
    EXPECT_FALSE(BlockAt(3, 0)->HasBeenHit());
}

TEST_F(PiecesTest, AFuryBlockStartsAFuryThatSmashesBlocksForTheirValue) {
    Play();
    spawner.SpawnFuryBlock(2, 1, 1);
    spawner.SpawnBlock(2, 3, 40);
    RunFor(1.5f);
    EXPECT_TRUE(blocks.Blocks().empty());
    // The fury block of 1 takes one ball and scores 1. The block of 40 then falls at no cost in
    // balls for 40 points, and the snake's own score counts just the first hit.
    EXPECT_EQ(player.BallCount(), 4);
    EXPECT_EQ(score.Score(), 41);
    EXPECT_EQ(player.SnakeScore(), 1);
}

TEST_F(PiecesTest, InTheColorModeOnlyTheMatchingBallBreaksABlock) {
    Play("Color");
    // The value is a colour here. The balls begin 0, 1, 2, so two that do not match are lost
    // before the third breaks the block.
    spawner.SpawnBlock(2, 1, 2);
    RunFor(1);
    EXPECT_TRUE(blocks.Blocks().empty());
    EXPECT_EQ(player.BallCount(), 7 - 3);

    // The head is now colour 0 and the block colour 1. An invincible snake loses no balls, so no
    // matching one comes forward and it stays stuck below.
    player.invincible = true;
    spawner.SpawnBlock(2, 4, 1);
    RunFor(2);
    EXPECT_LT(player.TopY(), BlockAt(2, 4)->BottomY() + 0.01f);
}

TEST_F(PiecesTest, ARestartFromInsideAHitLeavesTheNewRunAlone) {
    int killed = 0;
    Block::onBlockKilled.Subscribe(this, [&] { ++killed; });
    // The restart happens in the middle of the hit, as the score is added. The rest of that hit
    // must not take a ball from the new snake or report a kill.
    ScoreManager::onAddScore.Subscribe(this, [this] { game.Restart(); });
    Play();
    spawner.SpawnBlock(2, 1, 1);
    RunFor(1);
    EXPECT_EQ(player.BallCount(), 5);
    EXPECT_EQ(killed, 0);
}

TEST_F(PiecesTest, OnlyABlockThatASnakeDestroysInALevelEarnsRacePoints) {
    Make<LevelManager>();
    LeaderboardEvents::SetJoinedTest([] { return true; });
    Play("Leveling");
    spawner.SpawnBlock(2, 1, 3);
    spawner.SpawnFuryBlock(0, 1, 20);
    spawner.SpawnBall(1, 1, 2);
    spawner.SpawnBar(0, 1, 2);
    RunFor(1);
    // Clearing removes the remaining pieces without a snake, so the fury block of 20 gives neither
    // points nor a fury. The 3 points are those of the block that was broken.
    Spawner::ClearLevel();
    EXPECT_EQ(LeaderboardAccess::PointsToEarn(), 3);
    EXPECT_FALSE(player.InFury());
    EXPECT_TRUE(blocks.Blocks().empty() && items.BallItems().empty() && bars.Bars().empty());
}

TEST_F(PiecesTest, OnlyThePlayersSnakeBreakingAnAdBlockBringsAnAdBreak) {
    InitializeSdk();
    AddAdService();
    AddAdBreak();
    BallSnake& rival = AddSnake(Create("Rival"));
    Play("Versus");
    // The rival goes first, because the break that the player's kill opens holds the time scale at
    // 0.
    for (const auto& [snake, aBreak] : {std::pair{&rival, false}, {&player, true}}) {
        spawner.SpawnInterBlock(2, 4, 5);
        BlockAt(2, 4)->Kill(snake);
        EXPECT_EQ(Time::Scale() == 0, aBreak) << (snake == &player ? "the player's" : "a rival's");
    }
}

TEST_F(PiecesTest, BlockColoursRunAlongTheScale) {
    Load();
    BlockColorManager& scale = *BlockColorManager::Instance();
    // Value 25 lies 24/49 along a scale that spans half the hue circle, so its hue is about 0.245.
    // A share of 3 is held at the end of the scale, hue 0.5.
    EXPECT_NEAR(scale.GetBlockColor(25, false).ToHsb().h, 24.0f / 49 / 2, 1e-4f);
    EXPECT_NEAR(scale.GetBlockColorPercent(3, false).ToHsb().h, 0.5f, 1e-4f);
    scale.useColor = true;
    scale.begin = colors::red;
    scale.end = {0, 0, 1};
    // The reversed scale gives value 1 the end colour, blue. The middle is full green because the
    // mix runs through the hues; mixing red and blue by channel would give no green.
    EXPECT_NEAR(scale.GetBlockColor(1, true).b, 1, 1e-4f);
    EXPECT_NEAR(scale.GetBlockColor(25, false).g, 1, 1e-4f);
}

TEST_F(PiecesTest, ACyclingBlockShowsItsPlacedValueWhenThePlayerArrives) {
    Play();
    RunFor(0.5f);
    spawner.SpawnBlock(2, 5, 3);
    Block& block = *BlockAt(2, 5);
    Scene::Main().Build([&] { block.Object().Add<BlockValueAnimator>().block = block; });
    RunFrames();
    EXPECT_EQ(block.Value(), 20 + 3 - 13);
    while (!block.HasBeenHit()) RunFrames();
    // The first hit comes off the placed 3, not off a value that was passing by.
    EXPECT_EQ(block.Value(), 3 - 1);
}

TEST_F(PiecesTest, AnItemGivesItsBallsOnceAndInTheVersusModeABoost) {
    Play("Versus");
    spawner.SpawnBall(2, 1, 7);
    RunFor(0.4f);
    EXPECT_EQ(player.BallCount(), 12);
    // Ball values count up from 0 at the head, so the last of twelve holds 11.
    EXPECT_EQ(player.Balls().back()->Value(), 11);
    EXPECT_EQ(score.Score(), 7);
    EXPECT_FLOAT_EQ(player.VerticalSpeed(), 5 * 1.25f);
    EXPECT_TRUE(items.BallItems().empty());
}

TEST_F(PiecesTest, ABurstReturnsToItsPoolAndToTheBoardsLayer) {
    Load("Color");
    BallFx& burst = BallFxFactory::Instance()->CreateBallFx();
    burst.InitializeColor(0, nullptr);
    burst.SetAsPopUpFx();
    EXPECT_EQ(burst.particleSystemComponent->startColor, colors::red);
    RunFor(0.2f);
    EXPECT_FALSE(burst.PoolInstanceIsDestroyed());
    RunFor(0.5f);
    EXPECT_TRUE(burst.PoolInstanceIsDestroyed());
    // The pop-up setting moved the burst to another layer; left there, the next user of the pooled
    // object would inherit it.
    EXPECT_EQ(burst.particleSystemComponent->sortingLayer, Symbol("Default"));
}

}  // namespace
}  // namespace coilrun
