/*
 * Works out when the boss offer is due, puts it up, and carries the player's answer through to the
 * next load. Show notes the level and listens for acceptance; OnAccept marks the run as a boss
 * level and starts the game. Once that run is in Play the reset flag is set, and the next load
 * uses it up and ends the boss level.
 */
#include "features/boss_level/boss_level_logic.h"

#include <cstdint>
#include <utility>

#include "features/boss_level/boss_level_popup.h"
#include "gameplay/leveling/level_manager.h"
#include "kits/remote/cohorts.h"
#include "kits/ui/utility_extensions.h"

namespace coilrun {

bool BossLevelLogic::ShouldDisplay() {
    const QXBossLevelCohort& cohort = QXBossLevelCohort::GetConfig();
    if (!Instance() || !cohort.IsActive || !LevelManager::LevelingActive()) return false;

    const int level = LevelManager::Level();
    if (level < cohort.StartLevel || level == Instance()->lastOfferedBossLevel) return false;
    // With StartLevel 5 and Step 3 the offer is due at levels 5, 8 and 11; with Step 0 only at 5.
    // The 64-bit subtraction cannot overflow, even for a very low StartLevel.
    const std::int64_t sinceStart = std::int64_t{level} - cohort.StartLevel;
    return cohort.Step > 0 ? sinceStart % cohort.Step == 0 : sinceStart == 0;
}

void BossLevelLogic::Show() {
    BossLevelLogic* logic = Instance();
    if (!logic) return;
    logic->lastOfferedBossLevel = LevelManager::Level();
    // An offer that was declined has left its handler behind.
    BossLevelEvents::OnBossLevelAccept.Unsubscribe(logic);
    BossLevelEvents::OnBossLevelAccept.Subscribe(logic, &BossLevelLogic::OnAccept);
    BossLevelEvents::SendShowBossLevelPopup();
    logic->Popup->Show();
}

void BossLevelLogic::OnLoadGameBeforeLevelSkinSelector() {
    BossLevelLogic* logic = Instance();
    // A load between acceptance and play finds the flag unset, so the accepted boss level survives
    // it.
    if (logic && std::exchange(logic->bossLevelResetFlag, false)) logic->isBossLevel = false;
}

void BossLevelLogic::Start() {
    if (QXBossLevelCohort::GetConfig().IsActive) {
        Game::onGameStateChange.Subscribe(this, &BossLevelLogic::OnGameStateChange);
        Game::onRestartAfterGameWasStarted.Subscribe(this, [this] { isBossLevel = false; });
    }
    UtilityExtensions::SetVisibility(*Popup->Canvas, false);
}

void BossLevelLogic::OnAccept() {
    BossLevelEvents::OnBossLevelAccept.Unsubscribe(this);
    isBossLevel = true;
    bossLevelResetFlag = false;
    // isBossLevel must be set by now, since the skin selector answers this event by asking for it.
    BossLevelEvents::SendOnBossLevelLoaded();
    Game::Instance()->GameStart();
}

void BossLevelLogic::OnGameStateChange() {
    if (isBossLevel && LevelManager::LevelingActive() && Game::Instance()->State() == EGameState::Play) {
        bossLevelResetFlag = true;
    }
}

}  // namespace coilrun
