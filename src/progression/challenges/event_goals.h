#pragma once

#include "progression/challenges/challenge_goal.h"
#include "progression/challenges/score_goal.h"

// Goals without a clock, whose progress moves only when something happens in the run.

namespace coilrun {

class Block;

/// The base of goals that show the run's score.
class ScoreFollowingGoal : public SkinItem_ChallengeGoalBase {
    void OnChallengeStart() override;
    void OnChallengeEnd() override;
};

/// Never completes.
class SkinItem_ChallengeGoal_BestScore : public ScoreFollowingGoal {
public:
    bool hideZeroScore = true;

    std::string_view GetProgressionText() const override;
};

class SkinItem_ChallengeGoal_Score : public ScoreGoal<ScoreFollowingGoal, 10> {
public:
    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;
};

class SkinItem_ChallengeGoal_SnakeLength : public SkinItem_ChallengeGoalBase {
public:
    int snakeLength = 50;

    bool CheckIfChallengeCompleted() const override;
    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;

private:
    void OnChallengeStart() override;
    void OnChallengeEnd() override;
};

/// Asks for `blockCount` blocks that were placed with `blockValue` or more.
class SkinItem_ChallengeGoal_BreakBlock : public SkinItem_ChallengeGoalBase {
public:
    int blockValue = 50;
    int blockCount = 1;

    bool CheckIfChallengeCompleted() const override { return challengeCompleted; }
    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;

private:
    void OnChallengeStart() override;
    void OnChallengeEnd() override;
    void OnBlockKilled(Block& block);

    int blockRemaining = 0;
    bool challengeCompleted = false;
};

}  // namespace coilrun
