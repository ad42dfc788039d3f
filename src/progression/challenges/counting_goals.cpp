/*
 * Measures time and distance frame by frame and turns them into mission and progress texts.
 * `OnUpdateChallenge` calls the virtual `Count`, which `DistanceGoal` and `TimedGoal` stack:
 * distance is tested first, then the clock runs. Completion only says that the challenge is over;
 * whether it was won is asked separately, so a clock that has run out can mean either.
 */
#include "progression/challenges/counting_goals.h"

#include "engine/core/time.h"
#include "gameplay/snake/ball_movement_manager.h"

namespace coilrun {

void CountingGoal::OnChallengeStart() {
    challengeCompleted = false;
    challengeInProgress = true;
}

void CountingGoal::OnUpdateChallenge() {
    // Once completed, the counters freeze, so the text keeps the final time or distance.
    if (!challengeInProgress || challengeCompleted) return;
    Count();
    NotifyGoalProgress();
}

std::string SkinItem_ChallengeGoal_GoTheDistance::GetMissionText() const {
    return Mission("Challenge_Mission_GoTheDistance", std::to_string(TruncateToInt(distance)));
}

std::string_view SkinItem_ChallengeGoal_GoTheDistance::GetProgressionText() const {
    // Truncated, so 119.9 metres reads 119m and a target of 120 is not shown as reached too early.
    return Progression("{}m / {}m", MetresTraveled(), TruncateToInt(distance));
}

std::string TimedGoal::GetTimeInMinutesAndSeconds(float timeInSeconds) {
    // Adding 0.99 before the integer division rounds up: 90.2 becomes 91190 / 1000 = 91, shown as
    // 01:31, while an exact 30 stays 00:30.
    const int seconds = RoundToInt((timeInSeconds + 0.99) * 1000) / 1000;
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void TimedGoal::OnChallengeStart() {
    CountingGoal::OnChallengeStart();
    timeRemaining = time;
    challengeFailed = false;
}

void TimedGoal::Count() {
    // Clamped to exactly 0, which the equality test below relies on: 0.01 left minus a frame of
    // 0.02 gives 0.
    timeRemaining = std::max(timeRemaining - Time::Delta(), 0.0f);
    challengeFailed = timeRemaining == 0;
    // Running out must complete the goal as well, or the checker would never end the challenge.
    // `SkinItem_ChallengeGoal_SurviveDuringXTime` overrides the success test to make this a win.
    if (challengeFailed) Complete();
}

std::string SkinItem_ChallengeGoal_SurviveDuringXTime::GetMissionText() const {
    return Mission("Challenge_Mission_SurviveDuringXTime", TimeText());
}

std::string_view SkinItem_ChallengeGoal_SurviveDuringXTime::GetProgressionText() const {
    return Progression("{}", TimeRemainingText());
}

std::string SkinItem_ChallengeGoal_ScoreXInYTime::GetMissionText() const {
    return Mission("Challenge_Mission_ScoreXInYTime", std::to_string(score), TimeText());
}

std::string_view SkinItem_ChallengeGoal_ScoreXInYTime::GetProgressionText() const {
    return Progression("{}/{} {}", ScoreManager::Instance()->Score(), score, TimeRemainingText());
}

std::string SkinItem_ChallengeGoal_TravelXInYTime::GetMissionText() const {
    return Mission("Challenge_Mission_TravelXInYTime", fmt::format("{}", distance), TimeText());
}

std::string_view SkinItem_ChallengeGoal_TravelXInYTime::GetProgressionText() const {
    return Progression("{}m / {}m {}", MetresTraveled(), TruncateToInt(distance), TimeRemainingText());
}

bool SkinItem_ChallengeGoal_DieQuick::CheckIfChallengeCompleted() const {
    // Losing the last ball leaves `challengeFailed` false, so it counts as a win unless the clock
    // ran out in the same frame.
    return TimedGoal::CheckIfChallengeCompleted() || BallSnakeManager::Player()->BallCount() <= 0;
}

std::string SkinItem_ChallengeGoal_DieQuick::GetMissionText() const {
    return Mission("Challenge_Mission_DieQuick", TimeText());
}

std::string_view SkinItem_ChallengeGoal_DieQuick::GetProgressionText() const {
    const int balls = BallSnakeManager::Player()->BallCount();
    return LocalisedProgression("Challenge_MissionProgression_DieQuick", balls)
        .append(" ")
        .append(TimeRemainingText());
}

void SkinItem_ChallengeGoal_DieQuick::OnChallengeStart() {
    TimedGoal::OnChallengeStart();
    // Lets the checker see the empty snake as a completed goal. `OnChallengeEnd` must follow, or
    // later runs would keep this setting.
    BallMovementManager::Instance()->disableGameOverAtDeath = true;
}

void SkinItem_ChallengeGoal_DieQuick::OnChallengeEnd() {
    TimedGoal::OnChallengeEnd();
    BallMovementManager::Instance()->disableGameOverAtDeath = false;
}

}  // namespace coilrun
