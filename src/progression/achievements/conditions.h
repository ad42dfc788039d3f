/*
 * Defines achievements that are measured against a goal. The base class owns the percentage and
 * the mission text, and a subclass adds its goal and one measurement that feeds both. The goals
 * are public fields with defaults, read again at each measurement, so a changed goal takes effect
 * at the next call.
 */
#pragma once

#include <cstdint>
#include <string>

#include "progression/achievements/achievement_item.h"

namespace coilrun {

/// An achievement that is a way to go, with a mission of two lines.
class AchievementCondition : public SkinItem_AchievementDonePercentBase {
public:
    struct Progress {
        // May be negative or larger than what is needed; the percentage is limited later. Being 64
        // bits wide, it leaves room to multiply any `int` figure by 100.
        std::int64_t done = 0;
        /// With nothing to do, the achievement is done.
        std::int64_t needed = 0;
        std::string goal;
        /// Where the player stands; may be empty.
        std::string status;
    };

    // Final, like the mission text, so that a subclass can change the two only through its
    // measurement.
    int GetAchievementDonePercent() const final;
    std::string GetMissionText() const final;

private:
    // Runs once for each percentage or text asked for, so it should stay cheap and change nothing.
    virtual Progress Measure() const = 0;
};

class SkinItem_AchievementDonePercent_BallEaten : public AchievementCondition {
public:
    int ballEatenNeeded = 30;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_BlockDestroyed : public AchievementCondition {
public:
    int blockDestroyedNeeded = 3;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_ChallengeCompleted : public AchievementCondition {
public:
    int challengeCompletionNeeded = 3;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_LoginXDays : public AchievementCondition {
public:
    // The day of the first launch counts, so 30 needs 29 more counted days. They need not follow
    // one another.
    int loginDaysNeeded = 30;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_PlayCount : public AchievementCondition {
public:
    int playCountNeeded = 3;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_VSPlayerEaten : public AchievementCondition {
public:
    int vsPlayerEatenNeeded = 30;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_FuryBlock : public AchievementCondition {
public:
    // Compared with the start value of one block, not with a sum over blocks.
    int furyBlockValueNeeded = 50;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_ScoreInEndless : public AchievementCondition {
public:
    int scoreNeeded = 1000;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_ReachLevel : public AchievementCondition {
public:
    // At 1 or below nothing is left to do, and the achievement is done from the start.
    int levelToReach = 10;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_ReachVSPlace : public AchievementCondition {
public:
    // Must be lower than the number of places; otherwise the distance to climb is 0 or less, and
    // the achievement counts as done.
    int vsPlaceToReach = 1;

private:
    Progress Measure() const override;
};

class SkinItem_AchievementDonePercent_LoginTwoConsecutiveDays : public AchievementCondition {
    Progress Measure() const override;
};

}  // namespace coilrun
