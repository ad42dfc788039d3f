/*
 * Decides when to point out a mode the player has not tried, and shows it through an activator and
 * an optional animator. Credited runs and completed levels raise a stored count, and a game in the
 * mode itself sets a stored flag. MustNotify weighs both against the current mode. Each derived
 * class brings its own mode and keys, so the badges count separately.
 */
#include "gameplay/modes/mode_notification.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/storage/preferences.h"
#include "framework/continue/continue_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/endless_mode_manager.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "kits/activation/activator.h"

namespace coilrun {

int ModeNotification::GamePlayedCount() const {
    return Preferences::GetInt(gamePlayedCountKey);
}

void ModeNotification::SetGamePlayedCount(int value) {
    Preferences::SetInt(gamePlayedCountKey, value);
}

bool ModeNotification::ModeHasBeenPlayed() const {
    return Preferences::GetInt(modePlayedKey) == 1;
}

void ModeNotification::SetModeHasBeenPlayed(bool value) {
    Preferences::SetInt(modePlayedKey, value ? 1 : 0);
}

bool ModeNotification::MustNotify() const {
    // With the default threshold of 2, counts 0 and 1 stay quiet; from 2 on the badge shows until
    // the mode is current or has been played.
    return GamePlayedCount() >= gamePlayedCountBeforeNotification && !ModeHasBeenPlayed() &&
           !GameModeManager::IsCurrent(mode);
}

void ModeNotification::UpdateState() {
    const bool notify = MustNotify();
    activator->SetSelectedIndex(notify ? 1 : 0);
    if (!animator) return;
    if (notify) {
        // Clears a "stop" that is still pending from an earlier update, which could otherwise end
        // the badge's animation.
        animator->ResetTrigger("stop");
    } else {
        animator->SetEnabled(true);
        animator->SetTrigger("stop");
    }
}

void ModeNotification::Start() {
    // The first two events only change what is stored. The badge itself is redrawn by a mode
    // change or by the next enabling.
    ContinueManager::onRunCredited.Subscribe(this, &ModeNotification::OnGamePlayed);
    LevelManager::onLevelCompleted.Subscribe(this, &ModeNotification::OnGamePlayed);
    GameModeManager::onGameModeChange.Subscribe(this, &ModeNotification::UpdateState);
}

void ModeNotification::LateUpdate() {
    // The exchange limits the refresh to one for each enabling.
    if (std::exchange(firstUpdateAfterEnable, false)) UpdateState();
}

void ModeNotification::OnGamePlayed() {
    SetGamePlayedCount(SaturatingAdd(GamePlayedCount(), 1));
    // The flag is set when a game has been played in the mode, so merely selecting its tab does
    // not count as trying it.
    if (GameModeManager::IsCurrent(mode)) SetModeHasBeenPlayed(true);
}

ActivateEndlessModeNotification::ActivateEndlessModeNotification()
    : ModeNotification(EndlessModeManager::endlessModeName, "ActivateEndlessModeNotification_GamePlayedCount",
                       "ActivateEndlessModeNotification_VersusModeHasBeenPlayed") {}

ActivateLevelingModeNotification::ActivateLevelingModeNotification()
    : ModeNotification(LevelManager::levelingModeName, "ActivateLevelingModeNotification_GamePlayedCount",
                       "ActivateLevelingModeNotification_VersusModeHasBeenPlayed") {}

ActivateVersusModeNotification::ActivateVersusModeNotification()
    : ModeNotification(VersusModeManager::versusModeName, "ActivateVersusModeNotification_GamePlayedCount",
                       "ActivateVersusModeNotification_VersusModeHasBeenPlayed") {}

}  // namespace coilrun
