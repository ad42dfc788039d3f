#pragma once

#include "framework/score/score_manager.h"

namespace coilrun {

/// Adds to a goal that it is completed once the run has `score` points.
template <class Goal, int defaultScore>
class ScoreGoal : public Goal {
public:
    int score = defaultScore;

    bool CheckIfChallengeCompleted() const override {
        return Goal::CheckIfChallengeCompleted() || ScoreManager::Instance()->Score() >= score;
    }
};

}  // namespace coilrun
