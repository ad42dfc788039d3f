/*
 * Keeps the current score and writes a new best to Preferences as soon as it is passed. The game
 * mode variant changes only the key, so each mode has its own best.
 */
#include "framework/score/score_manager.h"

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/storage/preferences.h"
#include "framework/modes/game_mode_manager.h"

namespace coilrun {

void ScoreManager::SetScore(int value) {
    score = value;
    // With a best of 10, a score of 12 is stored before onScoreChange, so its listeners already
    // read 12 as the best.
    if (saveBestScore && BestScore() < value) {
        SetBestScore(value);
        highScoreBeaten = true;
    }
    onScoreChange.Raise();
}

void ScoreManager::AddScore(int value) {
    SetScore(SaturatingAdd(score, value));
    onAddScore.Raise(value);
}

void ScoreManager::SetBestScore(int value) {
    Preferences::SetInt(BestScoreSaveKey(), value);
    onBestScoreChange.Raise();
}

int ScoreManager::GetBestScore(std::string_view saveKey) {
    return Preferences::GetInt(saveKey);
}

void ScoreManager::OnLoadGame() {
    previousScore = score;
    SetScore(0);
    // Cleared after SetScore, which can itself set the flag.
    highScoreBeaten = false;
}

void ScoreManager_GameMode::OnAwake() {
    ScoreManager::OnAwake();
    // Another mode means another key, so displays must read the best again.
    GameModeManager::onGameModeChange.Subscribe(this, &ScoreManager::NotifyBestScoreChange);
}

std::string_view ScoreManager_GameMode::BestScoreSaveKey() const {
    const GameModeManager* modes = GameModeManager::Instance();
    if (!modes || modes->IsDefaultGameMode()) return bestScore_saveKey;
    // Rebuilding modeKey invalidates views returned earlier.
    if (keyedMode != modes->GameMode()) {
        keyedMode = modes->GameMode();
        modeKey = GetBestScoreSaveKeyByMode(keyedMode);
    }
    return modeKey;
}

std::string ScoreManager_GameMode::GetBestScoreSaveKeyByMode(Symbol modeName) {
    return fmt::format("{}_{}", bestScore_saveKey, modeName.Text());
}

}  // namespace coilrun
