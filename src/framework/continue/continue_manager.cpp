#include "framework/continue/continue_manager.h"

#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/storage/preferences.h"
#include "kits/ads/ads_manager.h"

namespace coilrun {
namespace {

/// What a run whose offer stands would earn.
constexpr std::string_view pendingCredit = "RunCredit";

}  // namespace

void ContinueManager::OnAwake() {
    ClaimInstance();
    Application::onQuit.Subscribe(this, &ContinueManager::OnLeavingTheGame);
    Application::onBackground.Subscribe(this, &ContinueManager::OnLeavingTheGame);
}

void ContinueManager::NotifyContinueOpportunity() {
    if (Decided()) return;
    if (continueUsedThisPlay >= maxContinueByPlay) return NotifyGameOverConfirmed();
    // Its screen stays up for a tap, as when an offer runs out.
    if (!CanOfferContinue()) return NotifyGameOverConfirmed(false);
    decision = Decision::Offering;
    Preferences::Defer(pendingCredit, Preferences::Rehearse([] { onRunCredited.Raise(); }));
    continueCountdownRemainingTime = continueCountdownDuration;
    beforeContinueAvailable.Raise();
    onContinueAvailableChange.Raise(true);
    onContinueCountdownToggle.Raise(true);
}

bool ContinueManager::Continue() {
    // A final game over has been paid for already.
    if (!GetGame().IsGameOver() || Decided()) return false;
    decision = Decision::Awaiting;
    // The run goes on, and its next end decides what it earns.
    Preferences::Withdraw(pendingCredit);
    ++continueUsedThisPlay;
    onContinueAvailableChange.Raise(false);
    GetGame().CancelGameOver();
    Log::Info("Continue");
    onContinue.Raise();
    return true;
}

void ContinueManager::NotifyGameOverConfirmed(bool leave) {
    if (!Decided()) {
        StopCountdown();
        StopContinueAvailable();
        decision = Decision::Final;
        // Paid now, in the same frame as the kept credit is dropped.
        Preferences::Withdraw(pendingCredit);
        onRunCredited.Raise();
        onGameOverConfirmed.Raise();
    }
    if (leave && decision == Decision::Final) {
        decision = Decision::Left;
        onConfirmedGameOverLeft.Raise();
    }
}

void ContinueManager::DropCancelledGameOver() {
    if (decision == Decision::Awaiting && !GetGame().IsGameOver()) decision = Decision::Open;
}

void ContinueManager::StopContinueAvailable() {
    if (!Offered()) return;
    decision = Decision::Awaiting;
    onContinueAvailableChange.Raise(false);
}

void ContinueManager::StopCountdown() {
    if (!Offered() || continueCountdownRemainingTime <= 0) return;
    continueCountdownRemainingTime = 0;
    onContinueCountdownToggle.Raise(false);
}

void ContinueManager::BeginWatching() {
    if (decision == Decision::Offering) decision = Decision::Watching;
}

// A video started in time continues also when it ends after the countdown; one that did not pay ends the
// run then.
void ContinueManager::EndWatching(bool paid) {
    if (decision != Decision::Watching) return;
    decision = Decision::Offering;
    if (paid) {
        Continue();
    } else if (continueCountdownRemainingTime <= 0) {
        NotifyGameOverConfirmed(false);
    }
}

void ContinueManager::OnLoadGame() {
    continueUsedThisPlay = 0;
    continueCountdownRemainingTime = 0;
    decision = Decision::Open;
}

void ContinueManager::OnLoadGameEnd() {
    if (decision != Decision::Open) NotifyGameOverConfirmed();
}

// A run that can no longer go on is over, and is paid for now: a player who closes the game at its final
// screen keeps what it earned.
void ContinueManager::Update() {
    if (!Offered() || continueCountdownRemainingTime <= 0) return;
    continueCountdownRemainingTime -= Time::Delta();
    if (continueCountdownRemainingTime > 0) return;
    onContinueCountdownToggle.Raise(false);
    if (decision == Decision::Offering) NotifyGameOverConfirmed(false);
}

void ContinueManager::OnLeavingTheGame() {
    if (GetGame().IsGameOver()) NotifyGameOverConfirmed(false);
}

void ContinueManager_Ads::TryToWatchARewardedToContinue() {
    UniAds::AdsManager* ads = UniAds::AdsManager::Instance();
    if (!ads) {
        Continue();
        return;
    }
    BeginWatching();
    ads->ShowRewardedAd(Bind(&ContinueManager_Ads::OnContinueVideoEnd));
}

bool ContinueManager_Ads::CanOfferContinue() const {
    const UniAds::AdsManager* ads = UniAds::AdsManager::Instance();
    return !ads || ads->RewardedAdAvailable();
}

}  // namespace coilrun
