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
    if (!GetGame().IsGameOver()) return false;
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
    if (!std::exchange(waitForGameOverConfirmation, false)) return;
    confirmedThisPlay = true;
    onGameOverConfirmed.Raise();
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
}

void ContinueManager::OnLoadGameEnd() {
    StopContinueAvailable();
    NotifyGameOverConfirmed();
}

void ContinueManager::Update() {
    if (!continueCountdownInProgress) return;
    continueCountdownRemainingTime -= Time::Delta();
    if (continueCountdownRemainingTime <= 0) StopCountdown();
}

void ContinueManager_Ads::TryToWatchARewardedToContinue() {
    const auto onVideoEnd = [this](bool watched) {
        if (watched) Continue();
    };
    if (UniAds::AdsManager* ads = UniAds::AdsManager::Instance()) {
        ads->ShowRewardedAd({this, onVideoEnd});
    } else {
        Continue();
    }
}

}  // namespace coilrun
