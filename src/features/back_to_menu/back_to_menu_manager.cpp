/*
 * Picks one placement when a started run returns to the menu, then holds it in a routine until
 * nothing is in its way. The choice falls at the return, but the showing may come many frames
 * later, or not at all if a new run starts first. Both offers are told of the game's end whichever
 * placement was picked.
 */
#include "features/back_to_menu/back_to_menu_manager.h"

#include "features/back_to_menu/interstitial_placements.h"
#include "features/boss_level/boss_level_logic.h"
#include "features/races/newer/daily_race_manager_v2.h"
#include "features/rating/rate_pop_up.h"
#include "framework/game/game.h"
#include "progression/offers/skin_offer.h"
#include "progression/upgrades/upgrade_offer.h"

namespace coilrun {

// The order is the priority: a boss level beats a skin, and a skin beats a bonus. A daily race
// skips all three offers.
BackToMenuManager::PlacementType BackToMenuManager::GetPlacement() const {
    if (DailyRaceManagerV2::WasDailyRace()) return PlacementType::INTERSTITIAL;
    if (BossLevelLogic::ShouldDisplay()) return PlacementType::BOSS_LEVEL;
    if (skinLogic->ShouldDisplay()) return PlacementType::SKIN;
    if (bonusLogic->ShouldDisplay()) return PlacementType::PERMANENT_BONUS;
    return PlacementType::INTERSTITIAL;
}

void BackToMenuManager::Start() {
    Game::onRestartAfterGameWasStarted.Subscribe(this, &BackToMenuManager::OnBackToMenu);
    // A placement whose turn has not come by the next run is let go.
    Game::onGameStart.Subscribe(this, &BackToMenuManager::StopAllRoutines);
}

void BackToMenuManager::OnBackToMenu() {
    // The placement is picked before the offers are told of this run, so what they count now can
    // first sway the choice at the next return.
    StartRoutine(PlaceInTurn(GetPlacement()));
    skinLogic->NotifyGameEnd();
    bonusLogic->NotifyGameEnd();
}

// Checks once a frame while it waits. A boss level that no longer applies by then is dropped
// without a substitute, so that return shows nothing.
Routine BackToMenuManager::PlaceInTurn(PlacementType placement) {
    while (MustWait(placement)) co_await NextFrame();
    // Meanwhile the player may have left the levels for a challenge.
    if (placement != PlacementType::BOSS_LEVEL || BossLevelLogic::ShouldDisplay()) Place(placement);
}

bool BackToMenuManager::MustWait(PlacementType placement) const {
    // Tested before the kind of placement, so an open rating box holds back interstitials too.
    if (ratePopUp && ratePopUp->IsOpen()) return true;
    // An interstitial suspends the game, so what lies under it loses nothing.
    return placement != PlacementType::INTERSTITIAL && menuIsCovered && menuIsCovered();
}

void BackToMenuManager::Place(PlacementType placement) const {
    switch (placement) {
        case PlacementType::INTERSTITIAL: return ReportInterstitialOpportunity();
        case PlacementType::SKIN: return skinLogic->Show();
        case PlacementType::BOSS_LEVEL: return BossLevelLogic::Show();
        case PlacementType::PERMANENT_BONUS: return bonusLogic->Show();
    }
}

}  // namespace coilrun
