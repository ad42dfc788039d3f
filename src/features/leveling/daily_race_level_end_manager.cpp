/*
 * Waits a while after a level is completed, then either opens the rewarded video panel or raises
 * OnLevelCompletedEnd. Which of the two happens is settled before the wait, at the moment of
 * completion.
 */
#include "features/leveling/daily_race_level_end_manager.h"

#include "features/races/leaderboard_timer_manager.h"
#include "kits/utilities/game_actions.h"

namespace coilrun {
namespace {

constexpr float usualSeconds = 1.5f;
constexpr float racingSeconds = 5;

}  // namespace

void DailyRaceLevelEndManager::OnEnable() {
    GameActions::OnLevelCompletedBegin.Subscribe(this, [this] { StartRoutine(LevelEnd()); });
}

void DailyRaceLevelEndManager::OnDisable() {
    GameActions::OnLevelCompletedBegin.Unsubscribe(this);
}

Routine DailyRaceLevelEndManager::LevelEnd() {
    if (LeaderboardTimerManager::ShowRewardedVideo()) {
        co_await Seconds(usualSeconds);
        // The panel ends the level when the player has answered it.
        GameActions::SetRewardedVideoPanelVisible.Raise(true);
    } else {
        // A race shown at the end gets 5 seconds instead of 1.5 before the level closes.
        const float seconds = LeaderboardTimerManager::ShowAtTheEnd() ? racingSeconds : usualSeconds;
        co_await Seconds(seconds);
        GameActions::OnLevelCompletedEnd.Raise();
    }
}

}  // namespace coilrun
