/*
 * Chooses the line logic from the game mode and the remote records, and hands it to the Spawner
 * together with a matching ball speed mode. The events subscribed to in Wake and Start each lead
 * to a fresh choice, so no earlier one is remembered here.
 */
#include "gameplay/board/spawner_logic_selector.h"

#include "gameplay/board/spawner.h"
#include "gameplay/board/spawner_logic.h"
#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/modes/challenge_status.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/modes/endless_mode_manager.h"
#include "gameplay/snake/ball_movement_manager.h"

namespace coilrun {

void SpawnerLogicSelector::UpdateSpawnerLogic() {
    ASpawnerLogic& logic = Choose();
    // Compares the component and not the rule that chose it, so every other logic goes with speed
    // by score.
    BallMovementManager::Instance()->ballSpeedMode =
        &logic == DistanceLogic ? EBallSpeedMode::ByMilestone : EBallSpeedMode::ByScore;
    Spawner::Instance()->ChangeLogic(logic);
}

void SpawnerLogicSelector::Wake() {
    GameModeManager::onGameModeChange.Subscribe(this, &SpawnerLogicSelector::UpdateSpawnerLogic);
    ChallengeStatus::onChallengeStart.Subscribe(this, &SpawnerLogicSelector::UpdateSpawnerLogic);
    ChallengeStatus::onChallengeEnd.Subscribe(this, &SpawnerLogicSelector::UpdateSpawnerLogic);
    distanceModeConfig.OnFetched.Subscribe(this, &SpawnerLogicSelector::UpdateSpawnerLogic);
}

void SpawnerLogicSelector::Start() {
    // The manager claims its instance in its own Wake, so it is looked up here and not in this
    // class's Wake.
    if (BonusBlockManager* bonus = BonusBlockManager::Instance())
        bonus->remoteConfig.OnFetched.Subscribe(this, &SpawnerLogicSelector::UpdateSpawnerLogic);
}

// The first rule that holds wins: in endless mode with both the bonus and the distance records
// enabled, the bonus logic is taken. LegacyLogic is the fallback, so its slot must be filled.
ASpawnerLogic& SpawnerLogicSelector::Choose() const {
    // The other logics would fill the color mode's board with numbers that no ball can break.
    if (ChallengeStatus::CustomChallengeInProgress() || ColorModeManager::ModeEnabled()) return *LegacyLogic;
    if (EasierLogic && controlledLogic.Value().enabled) return *EasierLogic;
    const BonusBlockManager* bonus = BonusBlockManager::Instance();
    if (BonusBlockLogic && bonus && bonus->IsEnabled()) return *BonusBlockLogic;
    if (DistanceLogic && EndlessModeManager::ModeEnabled() && distanceModeConfig.Value().enabled)
        return *DistanceLogic;
    return *LegacyLogic;
}

}  // namespace coilrun
