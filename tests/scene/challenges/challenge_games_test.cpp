/*
 * Drives the first challenge to its end through the real screens and checks that a run adds
 * exactly one to the play count, won or lost, with or without a continue. A ChallengePlayer goes
 * from the menu to the cover, a tap starts the run, and Die cuts the snake at its main ball and
 * lets a second pass. The tests read the count just before the end, then compare it after the end
 * and once more after the pause or the tap that follows.
 */
#include <gtest/gtest.h>

#include "challenge_player.h"
#include "framework/continue/continue_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/challenges/challenge_manager.h"

namespace coilrun {
namespace {

/// Without a video to offer, a death would be final at once.
void OfferVideos(Player& player) {
    player.SetAdsEnabled(true);
    player.Wait(0.2);
}

void Die(Player& player) {
    BallSnake& snake = *BallSnakeManager::Player();
    snake.Cut(*snake.MainBall());
    player.Wait(1);
}

TEST(ChallengeGames, ARunIsOneGameWonOrLostWithAContinueOrWithout) {
    enum class Deaths { None, Continued, ContinuedAndDiedInTheEnd };
    for (const bool won : {true, false}) {
        for (const Deaths deaths : {Deaths::None, Deaths::Continued, Deaths::ContinuedAndDiedInTheEnd}) {
            SCOPED_TRACE(fmt::format("won {}, deaths {}", won, static_cast<int>(deaths)));
            ChallengePlayer player;
            // Rewards, achievements and analytics all hang on this.
            int confirmations = 0;
            ContinueManager::onGameOverConfirmed.Subscribe(&player, [&] { ++confirmations; });
            player.Enter(0);
            player.Tap("Screen");
            player.Wait(1);
            if (deaths != Deaths::None) {
                OfferVideos(player);
                Die(player);
                ASSERT_TRUE(ContinueManager::Instance()->Continue());
                player.Wait(1);
            }
            // Read after the continue, so it measures the end alone; confirmations has counted
            // since before the run, and a continued death that was confirmed too would bring it to
            // 2.
            const int played = AchievementManager::PlayCount();

            // Paid for in the frame of its end, and not again by a death in its pause.
            ChallengeManager::Instance()->NotifyChallengeCompleted(won);
            EXPECT_EQ(confirmations, 1);
            EXPECT_EQ(AchievementManager::PlayCount(), played + 1);
            if (deaths == Deaths::ContinuedAndDiedInTheEnd) Die(player);
            player.Wait(4);
            EXPECT_EQ(confirmations, 1);
            EXPECT_EQ(AchievementManager::PlayCount(), played + 1);
            EXPECT_FALSE(ChallengeManager::Instance()->CustomChallengeInProgress());
        }
    }
}

TEST(ChallengeGames, ADeathWhoseOfferRunsOutIsAGameThenAndTheMenuComesWithTheTap) {
    ChallengePlayer player;
    player.Enter(0);
    player.Tap("Screen");
    player.Wait(1);
    const int played = AchievementManager::PlayCount();
    OfferVideos(player);
    Die(player);
    // With the second that Die waits, 5.5 s pass after the cut, enough for the offer to run out.
    player.Wait(4.5);
    EXPECT_EQ(AchievementManager::PlayCount(), played + 1);
    EXPECT_TRUE(ChallengeManager::Instance()->CustomChallengeInProgress());
    EXPECT_TRUE(Game::Instance()->IsGameOver());
    player.Tap("Screen");
    player.Wait(0.5);
    EXPECT_FALSE(ChallengeManager::Instance()->CustomChallengeInProgress());
    EXPECT_EQ(AchievementManager::PlayCount(), played + 1);
}

}  // namespace
}  // namespace coilrun
