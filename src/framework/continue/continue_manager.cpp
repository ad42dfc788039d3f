#include "framework/continue/continue_manager.h"

#include <utility>

#include "engine/core/time.h"
#include "kits/ads/ads_manager.h"

namespace coilrun {

void ContinueManager::NotifyContinueOpportunity() {
    waitForGameOverConfirmation = true;
    if (continueUsedThisPlay >= maxContinueByPlay) return NotifyGameOverConfirmed();
    continueAvailable = true;
    continueCountdownInProgress = true;
    continueCountdownRemainingTime = continueCountdownDuration;
    beforeContinueAvailable.Raise();
    onContinueAvailableChange.Raise(true);
    onContinueCountdownToggle.Raise(true);
}

bool ContinueManager::Continue() {
    // A final game over has been paid for already.
    if (!GetGame().IsGameOver() || confirmedThisPlay) return false;
    continueAvailable = false;
    continueCountdownInProgress = false;
    ++continueUsedThisPlay;
    onContinueAvailableChange.Raise(false);
    GetGame().CancelGameOver();
    Log::Info("Continue");
    onContinue.Raise();
    return true;
}

void ContinueManager::NotifyGameOverConfirmed() {
    if (Confirm()) onConfirmedGameOverLeft.Raise();
}

bool ContinueManager::Confirm() {
    if (!std::exchange(waitForGameOverConfirmation, false)) return false;
    confirmedThisPlay = true;
    onGameOverConfirmed.Raise();
    return true;
}

// A run that can no longer go on is over, and is paid for now: a player who closes the game at its final
// screen keeps what it earned.
void ContinueManager::EndOffer() {
    StopCountdown();
    if (videoPending) return;
    StopContinueAvailable();
    if (GetGame().IsGameOver() && Confirm()) leavePending = true;
}

void ContinueManager::ConfirmRunEnd() {
    if (confirmedThisPlay) return;
    waitForGameOverConfirmation = true;
    NotifyGameOverConfirmed();
}

void ContinueManager::DropCancelledGameOver() {
    if (!GetGame().IsGameOver()) waitForGameOverConfirmation = false;
}

void ContinueManager::StopContinueAvailable() {
    if (std::exchange(continueAvailable, false)) onContinueAvailableChange.Raise(false);
}

void ContinueManager::StopCountdown() {
    if (std::exchange(continueCountdownInProgress, false)) onContinueCountdownToggle.Raise(false);
}

void ContinueManager::OnLoadGame() {
    continueUsedThisPlay = 0;
    confirmedThisPlay = false;
    continueCountdownInProgress = false;
    videoPending = false;
}

void ContinueManager::OnLoadGameEnd() {
    StopContinueAvailable();
    NotifyGameOverConfirmed();
    if (std::exchange(leavePending, false)) onConfirmedGameOverLeft.Raise();
}

void ContinueManager::Update() {
    if (!continueCountdownInProgress) return;
    continueCountdownRemainingTime -= Time::Delta();
    if (continueCountdownRemainingTime <= 0) EndOffer();
}

void ContinueManager_Ads::TryToWatchARewardedToContinue() {
    if (UniAds::AdsManager* ads = UniAds::AdsManager::Instance()) {
        WatchVideoToContinue(*ads);
    } else {
        Continue();
    }
}

void ContinueManager::WatchVideoToContinue(UniAds::AdsManager& ads) {
    videoPending = true;
    ads.ShowRewardedAd(Bind(&ContinueManager::OnContinueVideoEnd));
}

// A video started in time continues also when it ends after the countdown; one that did not pay ends the
// run then.
void ContinueManager::OnContinueVideoEnd(bool watched) {
    videoPending = false;
    if (watched) {
        Continue();
    } else if (!continueCountdownInProgress) {
        EndOffer();
    }
}

}  // namespace coilrun
