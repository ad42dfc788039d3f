/*
 * Moves the player between the normal game, a challenge run and the challenge list by selecting a
 * skin and restarting the run. Each start passes through `StartChallenge`, which raises the end
 * event, selects, restarts and then raises the start event. A custom run ends by its goal, after a
 * delay, or when its lost game is left. Both endings test the in-progress flag and clear it first,
 * so one run returns to the list once.
 */
#include "progression/challenges/challenge_manager.h"

#include "framework/continue/continue_manager.h"
#include "framework/menus/activator_controller_game_state.h"
#include "framework/shop/shop_manager.h"
#include "gameplay/board/spawner.h"
#include "kits/skin/skin_selector.h"
#include "progression/challenges/challenge_completion_save.h"
#include "progression/challenges/challenge_icons.h"
#include "progression/challenges/challenge_pop_up.h"

namespace coilrun {

void ChallengeManager::Start() {
    // A failed challenge stays on its final screen until the player leaves it.
    ContinueManager::onConfirmedGameOverLeft.Subscribe(this, &ChallengeManager::OnGameOverConfirmed);
    StartNoChallenge();
    UpdateChallengeCompletedCount();
}

void ChallengeManager::UpdateChallengeCompletedCount() {
    challengeCompletedCount = ChallengeIconCompletion::CountCompleted(*challengesSkinSelectorSpawner);
}

void ChallengeManager::StartChallenge(SkinSelector& challengeSkinSelector) {
    // `StopCustomChallenge` leaves this alone, so it stays true in the list until the normal game
    // is started.
    awayFromNormalGame = noChallengeSelector != &challengeSkinSelector;
    // Raised while the old skin is still selected, so that the goal being left can undo what it
    // set up.
    EndChallenge();
    ShopManager::Instance()->CloseShop(shopName);
    challengeSkinSelector.SelectSkin();
    // A completed goal switches the spawner off.
    spawner->SetEnabled(true);
    Game::Instance()->Restart();
    onChallengeStart.Raise();
}

void ChallengeManager::StartCustomChallenge(SkinSelector& challengeSkinSelector) {
    // Set before the start, so that subscribers to its events already see it.
    ChallengeStatus::SetCustomChallengeInProgress(true);
    StartChallenge(challengeSkinSelector);
}

void ChallengeManager::StartNoChallenge() {
    ChallengeStatus::SetCustomChallengeInProgress(false);
    StartChallenge(*noChallengeSelector);
}

void ChallengeManager::StopCustomChallenge() {
    EndChallenge();
    noChallengeSelector->SelectSkin();
    Game::Instance()->Restart();
}

void ChallengeManager::NotifyChallengeCompleted(bool success) {
    // The checker reports in each frame while its goal stays completed, and in the normal game
    // too; both are dropped here.
    if (!CustomChallengeInProgress()) return;
    ChallengeStatus::SetCustomChallengeInProgress(false);
    if (success) {
        // The name comes from the skins now selected, so this must run before
        // `StopCustomChallenge` selects the normal ones.
        ChallengeCompletionSave::SetChallengeCompleted(
            ChallengeCompletionSave::ChallengeName(*SkinManager::Instance()));
        Spawner::ClearLevel();
    }
    spawner->SetEnabled(false);
    // The run is paid for now, and its pause is left at its end: a player who quits meanwhile keeps both.
    ContinueManager::Instance()->NotifyGameOverConfirmed(false);
    CallAfter(Seconds(challengeCompletionDelay),
              Bind(success ? &ChallengeManager::ChallengeSuccessEnd : &ChallengeManager::ChallengeFailedEnd));
    onChallengeCompleted.Raise(success);
}

// A challenge run is one finished game however it ended, with a death, a continue or neither.
void ChallengeManager::ChallengeSuccessEnd() {
    ContinueManager::Instance()->NotifyGameOverConfirmed();
    ReturnToChallengeSelectionMenu();
    // The win was saved before the delay, so the recount includes it. A failure saves nothing and
    // needs no recount.
    UpdateChallengeCompletedCount();
}

void ChallengeManager::ChallengeFailedEnd() {
    ContinueManager::Instance()->NotifyGameOverConfirmed();
    ReturnToChallengeSelectionMenuAfterFail();
}

void ChallengeManager::ReturnToChallengeSelectionMenu() {
    StopCustomChallenge();
    gameState->activator->SetSelectedIndex(0);
    Game::Instance()->CallManualLoadGameEnd();
    ShopManager::Instance()->OpenShop(shopName);
}

void ChallengeManager::ReturnToChallengeSelectionMenuAfterFail() {
    ReturnToChallengeSelectionMenu();
    ChallengePopUp& popUp = *ChallengePopUpManager::Instance()->popUp;
    // Without a current challenge the player simply stays in the list.
    if (SkinSelector* challenge = popUp.CurrentChallengeSkinSelector()) popUp.Open(*challenge);
}

void ChallengeManager::OnGameOverConfirmed() {
    // Also leaves alone a run whose goal has already ended it and whose delayed return is pending.
    if (!CustomChallengeInProgress()) return;
    ChallengeStatus::SetCustomChallengeInProgress(false);
    ReturnToChallengeSelectionMenuAfterFail();
}

}  // namespace coilrun
