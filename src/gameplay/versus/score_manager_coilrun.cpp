/*
 * Holds the player's current rank, keeps the best one in the preferences and formats both for
 * display. `Placement` feeds it through `SetPlacement`, which saves a better rank as soon as it is
 * reached and then raises the change event. Outside the versus mode the display texts fall back to
 * the base class.
 */
#include "gameplay/versus/score_manager_coilrun.h"

#include <utility>

#include "engine/storage/preferences.h"
#include "gameplay/versus/placement_manager.h"
#include "gameplay/versus/versus_mode_manager.h"

namespace coilrun {

void ScoreManager_Coilrun::SetPlacement(int value) {
    if (std::exchange(placement, value) == value) return;
    // A lower number is better. `HasPlaced` is needed because `BestPlacement` falls back to last
    // place: a first result of 100 in a field of 100 isn't below 100 and would otherwise not be
    // saved.
    if (saveBestScore && (!HasPlaced() || value < BestPlacement())) {
        Preferences::SetInt(bestPlacement_saveKey, value);
        Log::Info("_BestPlacement = {}", value);
    }
    // Raised after the new rank is stored and any new best is saved, so listeners read current
    // values.
    onPlacementChange.Raise();
}

int ScoreManager_Coilrun::BestPlacement() {
    const PlacementManager* placements = PlacementManager::Instance();
    return Preferences::GetInt(bestPlacement_saveKey,
                               placements ? placements->placesCount : PlacementManager::defaultPlacesCount);
}

bool ScoreManager_Coilrun::HasPlaced() {
    return Preferences::HasInt(bestPlacement_saveKey);
}

std::string ScoreManager_Coilrun::ScoreDisplay() const {
    return VersusModeManager::ModeEnabled() ? GetScoreDisplay(placement, Score())
                                            : ScoreManager::ScoreDisplay();
}

std::string ScoreManager_Coilrun::BestScoreDisplay() const {
    return VersusModeManager::ModeEnabled() ? GetScoreDisplay(BestPlacement(), BestScore())
                                            : ScoreManager::BestScoreDisplay();
}

std::string ScoreManager_Coilrun::GetScoreDisplay(int placement, int score) {
    return fmt::format("{}({}pt)", PlacementManager::GetPlacementDisplay(placement), score);
}

}  // namespace coilrun
