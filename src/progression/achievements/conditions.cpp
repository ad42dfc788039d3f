/*
 * Turns the stored figures into a percentage and a mission text. Each condition measures a figure
 * against its own goal, and the base class derives both results from that measurement. Nothing is
 * cached, so a caller sees the figures as they stand at the call, and the percentage and the text
 * each measure anew.
 */
#include "progression/achievements/conditions.h"

#include <algorithm>

#include "gameplay/versus/placement_manager.h"
#include "progression/achievements/achievement_manager.h"

namespace coilrun {
namespace {

using Progress = AchievementCondition::Progress;
using Figures = AchievementManager;

/// A total to reach; `goal` has a place for it.
Progress Total(std::int64_t done, int needed, fmt::format_string<int&> goal) {
    // The inner limit treats a negative total as 0 and also widens the sum to 64 bits. With 30
    // needed, 12 done leaves 18, and 40 done leaves 0 rather than -10.
    const std::int64_t remaining = std::max<std::int64_t>(needed - std::max<std::int64_t>(done, 0), 0);
    return {done, needed, fmt::format(goal, needed), fmt::format("{} remaining", remaining)};
}

}  // namespace

int AchievementCondition::GetAchievementDonePercent() const {
    const Progress progress = Measure();
    // Guards the division below as well: a goal of level 1 needs 0 levels and is done at once.
    if (progress.needed <= 0) return 100;
    // Multiplying first keeps the fraction that integer division would lose: 29 of 30 is 2900 /
    // 30, so 96. Rounding down means that 100 appears only when the goal is met. The limits catch
    // a figure below 0 or past the goal.
    return static_cast<int>(std::clamp<std::int64_t>(progress.done * 100 / progress.needed, 0, 100));
}

std::string AchievementCondition::GetMissionText() const {
    const Progress progress = Measure();
    // A goal without a status stays on one line, with no empty coloured line under it.
    if (progress.status.empty()) return progress.goal;
    return fmt::format("{}\n<color=green>{}</color>", progress.goal, progress.status);
}

Progress SkinItem_AchievementDonePercent_BallEaten::Measure() const {
    return Total(Figures::BallEatenCount(), ballEatenNeeded, "Eat {} balls in total");
}

Progress SkinItem_AchievementDonePercent_BlockDestroyed::Measure() const {
    return Total(Figures::BlockDestroyedCount(), blockDestroyedNeeded, "Destroy {} blocks in total");
}

Progress SkinItem_AchievementDonePercent_ChallengeCompleted::Measure() const {
    return Total(Figures::ChallengeCompletedCount(), challengeCompletionNeeded,
                 "Complete {} challenges in total");
}

Progress SkinItem_AchievementDonePercent_LoginXDays::Measure() const {
    return Total(Figures::LoginDayCount(), loginDaysNeeded, "Login for {} days");
}

Progress SkinItem_AchievementDonePercent_PlayCount::Measure() const {
    return Total(Figures::PlayCount(), playCountNeeded, "Play {} games in total");
}

Progress SkinItem_AchievementDonePercent_VSPlayerEaten::Measure() const {
    return Total(Figures::VSPlayerEatenCount(), vsPlayerEatenNeeded, "Eat {} players in VS mode");
}

Progress SkinItem_AchievementDonePercent_FuryBlock::Measure() const {
    // This is the best single block, not a sum, so 0 can stand for none destroyed yet.
    const int best = Figures::FuryBlockMaxValue();
    return {best, furyBlockValueNeeded, fmt::format("Destroy a {}pt Star Block", furyBlockValueNeeded),
            best != 0 ? fmt::format("Best = {}pt", best) : "No Star Block destroyed yet"};
}

Progress SkinItem_AchievementDonePercent_ScoreInEndless::Measure() const {
    const int best = Figures::EndlessScore();
    return {best, scoreNeeded, fmt::format("Score {}pt in Endless", scoreNeeded),
            fmt::format("Best = {}pt", best)};
}

Progress SkinItem_AchievementDonePercent_ReachLevel::Measure() const {
    const std::int64_t level = Figures::MaxReachedLevel();
    // Both sides drop the starting level, so a player at level 1 has 0 percent. For a goal of
    // level 10, level 4 is 3 of 9, or 33 percent.
    return {level - 1, std::int64_t{levelToReach} - 1, fmt::format("Reach Level {}", levelToReach),
            fmt::format("Current Level = {}", level)};
}

Progress SkinItem_AchievementDonePercent_ReachVSPlace::Measure() const {
    // The placement manager must exist by the time this runs.
    const std::int64_t places = PlacementManager::Instance()->placesCount;
    const int best = Figures::MaxReachedVSPlace();
    // A lower place is better, so progress is the distance climbed from the last place. With 10
    // places and place 1 as the goal, a best of 4 is 6 of 9, or 66 percent.
    return {places - best, places - vsPlaceToReach,
            fmt::format("Place {} in VS", PlacementManager::GetPlacementDisplay(vsPlaceToReach)),
            Figures::HasPlacedInVS() ? "Best = " + PlacementManager::GetPlacementDisplay(best)
                                     : "Never placed in VS"};
}

Progress SkinItem_AchievementDonePercent_LoginTwoConsecutiveDays::Measure() const {
    // All or nothing: the percentage is either 0 or 100.
    return {Figures::LoginTwoConsecutiveDays() ? 1 : 0, 1, "Login tomorrow to claim", ""};
}

}  // namespace coilrun
