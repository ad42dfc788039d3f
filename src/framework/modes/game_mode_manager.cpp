/*
 * Raises the change event at wake and whenever a different mode is set.
 */
#include "framework/modes/game_mode_manager.h"

namespace coilrun {

void GameModeManager::Wake() {
    if (!ClaimInstance()) return;
    gameMode = defaultGameMode;
    onGameModeChange.Raise();
}

void GameModeManager::SetGameMode(Symbol value) {
    // Setting the current mode again stays silent, so it restarts nothing.
    if (value == gameMode) return;
    gameMode = value;
    onGameModeChange.Raise();
    Log::Info("WWWWW {}", value.Text());
}

}  // namespace coilrun
