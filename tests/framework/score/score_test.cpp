/*
 * Adds scores and follows them to the best score, its stored copy in Preferences and the labels
 * that show them. Each mode has its own stored best, under "BestScore" or, for example,
 * "BestScore_Leveling", and a mode change switches the one on display.
 */
#include <climits>

#include "framework/modes/game_mode_manager.h"
#include "framework/run_fixture.h"
#include "framework/score/score_displays.h"
#include "framework/score/score_manager.h"
#include "support/allocations.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;

class ScoreTest : public RunFixture {
protected:
    GameModeManager& modes = Make<GameModeManager>();
    ScoreManager_GameMode& scores = Make<ScoreManager_GameMode>();
};

TEST_F(ScoreTest, TheBestFollowsOnlyAScoreThatPassesIt) {
    // Stored before the first frames, so that the manager finds it when it loads.
    Preferences::SetInt("BestScore", 12);
    RunFrames();
    scores.AddScore(12);
    // Equalling the stored 12 is not enough; the score has to pass it.
    EXPECT_FALSE(scores.HighScoreBeaten());

    Record(ScoreManager::onBestScoreChange, "best");
    Record(ScoreManager::onScoreChange, "score");
    Record(ScoreManager::onAddScore, "add");
    scores.AddScore(3);
    // The best is announced before the score that raised it, and the added amount last.
    EXPECT_THAT(heard, ElementsAre("best", "score", "add 3"));
    EXPECT_TRUE(scores.HighScoreBeaten());

    scores.saveBestScore = false;
    // 15 + INT_MAX does not fit an int, so the score stops at INT_MAX instead of wrapping.
    scores.AddScore(INT_MAX);
    game->Restart();
    EXPECT_EQ(scores.PreviousScore(), INT_MAX);
    EXPECT_EQ(scores.Score(), 0);
    EXPECT_FALSE(scores.HighScoreBeaten());
    EXPECT_EQ(Preferences::GetInt("BestScore"), 15);
}

TEST_F(ScoreTest, EachModeHasItsOwnBestAndTheDisplaysFollow) {
    auto& best = Control().Add<BestScoreCounter>();
    best.textComponent = best.Object().Add<Label>();
    auto& badge = Make<ActivateOnlyWhenHaveABestScore>();
    badge.activationRoot = Create();
    RunFrames();
    EXPECT_FALSE(badge.activationRoot->ActiveSelf());
    scores.AddScore(7);
    EXPECT_EQ(best.textComponent->Text(), "7");

    modes.SetGameMode("Leveling");
    EXPECT_EQ(best.textComponent->Text(), "0");
    scores.SetScore(4);
    EXPECT_EQ(Preferences::GetInt("BestScore_Leveling"), 4);
    EXPECT_EQ(scores.GetDefaultModeBestScore(), 7);
    // Switched off and on to make the badge look at the best score again.
    badge.SetEnabled(false);
    badge.SetEnabled(true);
    EXPECT_TRUE(badge.activationRoot->ActiveSelf());
}

TEST_F(ScoreTest, TheCounterHidesAtZeroAndScoringBelowTheBestAllocatesNothing) {
    auto& counter = Control().Add<ScoreCounter>();
    counter.textComponent = counter.Object().Add<Label>();
    counter.hideZeroScore = true;
    RunFrames();
    modes.SetGameMode("Leveling");
    scores.SetBestScore(1000);
    EXPECT_FALSE(counter.textComponent->Enabled());
    // The first point brings the label out of hiding, so that only a plain change, 1 + 346, is
    // measured.
    scores.AddScore(1);
    EXPECT_EQ(AllocationsDuring([&] { scores.AddScore(346); }), 0U);
    EXPECT_TRUE(counter.textComponent->Enabled());
    EXPECT_EQ(counter.textComponent->Text(), "347");
}

}  // namespace
}  // namespace coilrun
