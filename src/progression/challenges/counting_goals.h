#pragma once

#include "gameplay/snake/ball_snake.h"
#include "progression/challenges/challenge_goal.h"
#include "progression/challenges/score_goal.h"

// Goals that count time or distance in every frame.

namespace coilrun {

/// Counts from the challenge's start until the goal is completed or the challenge ends.
class CountingGoal : public SkinItem_ChallengeGoalBase {
public:
    bool CheckIfChallengeCompleted() const override { return challengeCompleted; }

protected:
    void OnChallengeStart() override;
    void OnChallengeEnd() override { challengeInProgress = false; }
    /// One frame's worth.
    virtual void Count() {}
    void Complete() { challengeCompleted = true; }

private:
    void OnUpdateChallenge() final;
    void OnChallengeCompleted(bool) final { Complete(); }

    bool challengeCompleted = false;
    bool challengeInProgress = false;
};

/// Adds to a counting goal that it is completed once the player's snake has come `distance` far.
template <class Goal>
class DistanceGoal : public Goal {
public:
    float distance = 120;

protected:
    int MetresTraveled() const { return TruncateToInt(distanceTraveled); }

private:
    void OnChallengeStart() override {
        Goal::OnChallengeStart();
        distanceTraveled = 0;
    }

    void Count() override {
        distanceTraveled = BallSnakeManager::Player()->DistanceTraveled();
        // Before any clock, so that arriving in the last frame counts.
        if (distanceTraveled >= distance) return Goal::Complete();
        Goal::Count();
    }

    float distanceTraveled = 0;
};

class SkinItem_ChallengeGoal_GoTheDistance : public DistanceGoal<CountingGoal> {
public:
    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;
};

/// Completed, at the latest, when its time has run out, which is a failure.
class TimedGoal : public CountingGoal {
public:
    /// In seconds.
    float time = 30;

    /// "mm:ss", rounded up so that a countdown shows 00:00 only at its end.
    static std::string GetTimeInMinutesAndSeconds(float timeInSeconds);

    bool CheckIfChallengeSuccessfull() const override { return !challengeFailed; }

protected:
    void OnChallengeStart() override;
    void Count() override;
    std::string TimeText() const { return GetTimeInMinutesAndSeconds(time); }
    std::string TimeRemainingText() const { return GetTimeInMinutesAndSeconds(timeRemaining); }

private:
    float timeRemaining = 0;
    bool challengeFailed = false;
};

class SkinItem_ChallengeGoal_SurviveDuringXTime : public TimedGoal {
public:
    SkinItem_ChallengeGoal_SurviveDuringXTime() { time = 120; }

    bool CheckIfChallengeSuccessfull() const override { return true; }
    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;
};

class SkinItem_ChallengeGoal_ScoreXInYTime : public ScoreGoal<TimedGoal, 100> {
public:
    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;
};

class SkinItem_ChallengeGoal_TravelXInYTime : public DistanceGoal<TimedGoal> {
public:
    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;
};

/// Asks to lose every ball, which during this challenge is no game over.
class SkinItem_ChallengeGoal_DieQuick : public TimedGoal {
public:
    bool CheckIfChallengeCompleted() const override;
    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;

private:
    void OnChallengeStart() override;
    void OnChallengeEnd() override;
};

}  // namespace coilrun
