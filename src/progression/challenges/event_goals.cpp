/*
 * Goals here subscribe to a game event when the challenge starts and drop it when it ends. The
 * event only announces progress, so that the text is read again; completion is polled through
 * `CheckIfChallengeCompleted`. Score and snake length are read live from their managers, whereas
 * broken blocks are counted here and must be reset at each start.
 */
#include "progression/challenges/event_goals.h"

#include "framework/score/score_manager.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void ScoreFollowingGoal::OnChallengeStart() {
    ScoreManager::onScoreChange.Subscribe(this, &ScoreFollowingGoal::NotifyGoalProgress);
}

void ScoreFollowingGoal::OnChallengeEnd() {
    ScoreManager::onScoreChange.Unsubscribe(this);
}

std::string_view SkinItem_ChallengeGoal_BestScore::GetProgressionText() const {
    const int score = ScoreManager::Instance()->Score();
    // An empty text makes the progression counter switch its label off.
    if (score <= 0 && hideZeroScore) return {};
    return Progression("{}", score);
}

std::string SkinItem_ChallengeGoal_Score::GetMissionText() const {
    return Mission("Challenge_Mission_Score", std::to_string(score));
}

std::string_view SkinItem_ChallengeGoal_Score::GetProgressionText() const {
    return Progression("{}/{}", ScoreManager::Instance()->Score(), score);
}

bool SkinItem_ChallengeGoal_SnakeLength::CheckIfChallengeCompleted() const {
    // This is the present length, not the longest reached: a snake that grew to 50 and shrank
    // again before the check does not complete the goal.
    return BallSnakeManager::Player()->BallCount() >= snakeLength;
}

std::string SkinItem_ChallengeGoal_SnakeLength::GetMissionText() const {
    return Mission("Challenge_Mission_SnakeLength", std::to_string(snakeLength));
}

std::string_view SkinItem_ChallengeGoal_SnakeLength::GetProgressionText() const {
    return Progression("{}/{}", BallSnakeManager::Player()->BallCount(), snakeLength);
}

void SkinItem_ChallengeGoal_SnakeLength::OnChallengeStart() {
    BallSnake::onSnakeLengthChange.Subscribe(this, &SkinItem_ChallengeGoal_SnakeLength::NotifyGoalProgress);
}

void SkinItem_ChallengeGoal_SnakeLength::OnChallengeEnd() {
    BallSnake::onSnakeLengthChange.Unsubscribe(this);
}

std::string SkinItem_ChallengeGoal_BreakBlock::GetMissionText() const {
    return Mission("Challenge_Mission_BreakBlock", std::to_string(blockCount), std::to_string(blockValue));
}

std::string_view SkinItem_ChallengeGoal_BreakBlock::GetProgressionText() const {
    // Hides the counter once the goal is met, so "0 remaining" is never shown.
    if (challengeCompleted) return {};
    // One block left takes the singular text; two or more take the plural.
    return LocalisedProgression(blockRemaining < 2 ? "Challenge_MissionProgression_BreakBlock"
                                                   : "Challenge_MissionProgression_BreakBlocks",
                                blockRemaining, blockValue);
}

void SkinItem_ChallengeGoal_BreakBlock::OnChallengeStart() {
    // The goal object can serve several tries, so the last try's count must not carry over.
    blockRemaining = blockCount;
    challengeCompleted = false;
    Block::onBlockKilled.Subscribe(this, &SkinItem_ChallengeGoal_BreakBlock::OnBlockKilled);
}

void SkinItem_ChallengeGoal_BreakBlock::OnChallengeEnd() {
    Block::onBlockKilled.Unsubscribe(this);
}

void SkinItem_ChallengeGoal_BreakBlock::OnBlockKilled(Block& block) {
    // Judged by the starting value: with `blockValue` 50, a block that began at 60 counts and one
    // that began at 49 does not. Kills after completion are ignored.
    if (challengeCompleted || block.StartValue() < blockValue) return;
    // With a count of 2, the first kill leaves 1 and the second leaves 0, which completes it. The
    // flag is set before the notice, so listeners already read the final text.
    challengeCompleted = --blockRemaining <= 0;
    NotifyGoalProgress();
}

}  // namespace coilrun
