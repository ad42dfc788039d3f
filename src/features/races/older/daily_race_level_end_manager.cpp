#include "features/races/older/daily_race_level_end_manager.h"

#include "features/races/older/leaderboard_timer_manager.h"
#include "gameplay/leveling/game_actions.h"
#include "gameplay/leveling/leaderboard_events.h"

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
    // The level's points belong to the race as soon as it is won: they are banked in the frame that saves the
    // level, so that no kill loses them and no relaunch counts them again.
    if (LeaderboardTimerManager::ShowAtTheEnd()) LeaderboardEvents::SendLeaderboardActivateEvent(true);
    if (LeaderboardTimerManager::ShowRewardedVideo()) {
        co_await Seconds(usualSeconds);
        // The panel ends the level when the player has answered it.
        GameActions::SetRewardedVideoPanelVisible.Raise(true);
    } else {
        const float seconds = LeaderboardTimerManager::ShowAtTheEnd() ? racingSeconds : usualSeconds;
        co_await Seconds(seconds);
        GameActions::OnLevelCompletedEnd.Raise();
    }
}

}  // namespace coilrun
