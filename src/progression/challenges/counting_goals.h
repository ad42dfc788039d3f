#pragma once

#include "progression/challenges/challenge_goal.h"

// Goals that count time or distance in every frame.

namespace coilrun {

/// Counts from the challenge's start until the goal is completed or the challenge ends.
class CountingGoal : public SkinItem_ChallengeGoalBase {
public:
    bool CheckIfChallengeCompleted() const override { return challengeCompleted; }

protected:
    void OnChallengeStart() override;
    void OnChallengeEnd() override { challengeInProgress = false; }
    void Complete() { challengeCompleted = true; }

private:
    virtual void Count() = 0;

    void OnUpdateChallenge() final;
    void OnChallengeCompleted(bool) final { Complete(); }

    bool challengeCompleted = false;
    bool challengeInProgress = false;
};

class SkinItem_ChallengeGoal_GoTheDistance : public CountingGoal {
public:
    float distance = 120;

    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;

private:
    void OnChallengeStart() override;
    void Count() override;

    float distanceTraveled = 0;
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

class SkinItem_ChallengeGoal_ScoreXInYTime : public TimedGoal {
public:
    int score = 100;

    bool CheckIfChallengeCompleted() const override;
    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;
};

class SkinItem_ChallengeGoal_TravelXInYTime : public TimedGoal {
public:
    float distance = 120;

    std::string GetMissionText() const override;
    std::string_view GetProgressionText() const override;

private:
    void OnChallengeStart() override;
    void Count() override;

    float distanceTraveled = 0;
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
