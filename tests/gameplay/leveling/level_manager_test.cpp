/*
 * Plays levels to their finish line and checks what carries over: the next level, and the balls,
 * scores and furies a new run starts with. CompleteLevel sets known figures and crosses the line,
 * OnLevelCompletedEnd leads into the next run, and FiguresOfNextRun starts it and reads them back.
 * The shared board has no pool of finish lines, so the constructor adds one.
 */
#include "gameplay/leveling/level_manager.h"

#include <climits>

#include "framework/continue/continue_manager.h"
#include "gameplay/board_fixture.h"
#include "gameplay/leveling/finish_line.h"
#include "gameplay/leveling/game_actions.h"

namespace coilrun {
namespace {

class LevelManagerTest : public BoardTest {
protected:
    LevelManagerTest() { AddPool<FinishLineFactory, FinishLine>(); }

    /// Crosses a finish line with 42 balls, 130 points, 60 of them the snake's, and two furies.
    void CompleteLevel() {
        // Gives the difference, 37 to a fresh snake of five, so that the total is 42.
        player.Give(42 - player.BallCount());
        score.SetScore(130);
        player.SetSnakeScore(60);
        fury.SetFuryCount(2);
        FinishLineFactory::Instance()->CreateFinishLine().Object().SetPosition({0, 2, 0});
        RunFor(1);
    }

    std::array<int, 4> FiguresOfNextRun() {
        RunFrames(2);
        game.GameStart();
        return {player.BallCount(), score.Score(), player.SnakeScore(), fury.FuryCount()};
    }

    static constexpr std::array fresh{5, 0, 0, 0};
    LevelManager& levels = Make<LevelManager>();
};

TEST_F(LevelManagerTest, LevelsGrowToALimitAndNoStoredLevelIsBelowTheFirst) {
    // Levels grow by five lines from 35: level 33 has 35 + 32 × 5 = 195, and 200 is the limit.
    // Zero and INT_MIN count as level 1, which is why advancing from INT_MIN gives 2.
    for (const auto& [stored, lines] :
         {std::pair{1, 35}, {33, 195}, {34, 200}, {INT_MAX, 200}, {0, 35}, {INT_MIN, 35}}) {
        LevelManager::SetLevel(stored);
        EXPECT_EQ(levels.LevelLengthInLine(), lines) << stored;
    }
    LevelManager::AdvanceLevel();
    EXPECT_EQ(LevelManager::Level(), 2);
}

TEST_F(LevelManagerTest, TheFinishLineCompletesTheLevelOnceAndItsFiguresLastUntilALevelIsLost) {
    std::vector<int> completed;
    // The subscriber still sees the level just finished, 1; the stored level is 2 afterwards.
    LevelManager::onLevelCompleted.Subscribe(this, [&] { completed.push_back(LevelManager::Level()); });
    Play("Leveling");
    // Stands there to be cleared when the level is completed.
    spawner.SpawnBlock(0, 3, 9);
    CompleteLevel();
    EXPECT_EQ(completed, std::vector{1});
    EXPECT_EQ(LevelManager::Level(), 2);
    EXPECT_TRUE(blocks.Blocks().empty() && game.IsPlaying());

    GameActions::OnLevelCompletedEnd.Raise();
    EXPECT_EQ(FiguresOfNextRun(), (std::array{42, 130, 60, 2}));
    Make<ContinueOpportunity_OnGameOver>();
    game.GameOver();
    // The offer to continue runs out between 4.9 and 5.1 seconds, and the saved figures outlive
    // the game over until then.
    RunFor(4.9f);
    EXPECT_EQ(LevelManager::SavedBallCount(), 42);
    // Lost for good when the offer runs out, so that a player who quits then starts the level afresh too.
    RunFor(0.2f);
    EXPECT_EQ(LevelManager::SavedBallCount(), 0);
    EXPECT_EQ(LevelManager::SavedScore(), 0);
    game.Restart();
    EXPECT_EQ(FiguresOfNextRun(), fresh);
}

// The saved 42 balls outlast two restarts in Classic, where the run starts from the usual five.
TEST_F(LevelManagerTest, AnotherModeNeitherGetsTheCarriedFiguresNorLosesThem) {
    Play("Leveling");
    CompleteLevel();
    GameActions::OnLevelCompletedEnd.Raise();
    modes.SetGameMode("Classic");
    game.Restart();
    EXPECT_EQ(FiguresOfNextRun(), fresh);
    game.Restart();
    EXPECT_EQ(LevelManager::SavedBallCount(), 42);
}

TEST_F(LevelManagerTest, TheRecordCanKeepSavedFiguresFromBeingRestored) {
    InitializeSdk(R"({"TKRC_LevelingSettings": {"saveStatsBetweenLevels": false}})");
    Play("Leveling");
    CompleteLevel();
    GameActions::OnLevelCompletedEnd.Raise();
    EXPECT_EQ(FiguresOfNextRun(), fresh);
    EXPECT_EQ(LevelManager::SavedScore(), 130);
}

}  // namespace
}  // namespace coilrun
