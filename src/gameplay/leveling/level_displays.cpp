/*
 * Keeps texts and groups in step with the level. Some change on events, others when enabled or at
 * a load, and they read the level manager at that moment instead of keeping copies.
 */
#include "gameplay/leveling/level_displays.h"

#include "engine/ui/label.h"
#include "gameplay/leveling/level_manager.h"
#include "kits/activation/activator.h"

namespace coilrun {

void LevelCompletedActivator::OnAwake() {
    LevelManager::onLevelCompleted.Subscribe(this, [this] { activator->SetSelectedIndex(1); });
}

void LevelCompletedActivator::OnEnable() {
    // This override hides the base's own step on enabling, which therefore has to be called here.
    GameBehaviour::OnEnable();
    activator->SetSelectedIndex(0);
}

void LevelCompletedActivator::OnGameStart() {
    activator->SetSelectedIndex(0);
}

void LevelCompletedText::OnEnable() {
    // Pads to two digits: level 7 reads "Level 07 Completed!".
    textComponent->Format("Level {:02} Completed!", LevelManager::Level());
}

void LevelIndicator::Wake() {
    GameModeManager::onGameModeChange.Subscribe(this, &LevelIndicator::UpdateText);
}

void LevelIndicator::UpdateText() {
    if (LevelManager::SavedScore() > 0) {
        textComponent->Format("Level {} ({}pt)", LevelManager::Level(), LevelManager::SavedScore());
    } else {
        textComponent->Format("Level {}", LevelManager::Level());
    }
}

void LevelingActivator::OnLoadGame() {
    activator->SetSelectedIndex(LevelManager::LevelingActive() ? 1 : 0);
}

void Leveling_EnableTextBestFit::OnLoadGame() {
    TextStyle& style = textComponent->style;
    const bool fit = LevelManager::LevelingActive();
    style.wrap = fit;
    // In the leveling mode a text of size 40 may shrink to 20.
    style.minSize = fit ? style.size / 2 : 0;
}

}  // namespace coilrun
