/*
 * Turns the continue manager's events into what the game-over screen shows, and passes two buttons
 * on to that manager. The controllers pick group 0 or 1 of an activator, and their rewarded kinds
 * change just the CanActivate test. The order of events matters: beforeContinueAvailable has to
 * come before the countdown toggle that relies on its answer.
 */
#include "framework/continue/continue_displays.h"

#include <cmath>

#include "framework/continue/continue_manager.h"
#include "kits/ads/ads_manager.h"
#include "sdk/tamrisk.h"

namespace coilrun {
namespace {

bool VideoAvailable() {
    const UniAds::AdsManager* ads = UniAds::AdsManager::Instance();
    return ads && ads->RewardedAdAvailable();
}

}  // namespace

void ContinueButton::OnClick() {
    ContinueManager::Instance()->Continue();
}

void WatchRewardedToContinueButton::OnClick() {
    ContinueManager_Ads::Instance()->TryToWatchARewardedToContinue();
    Tamrisk::TrackCustomEvent("Watch Rewarded To Continue Button Clicked");
}

void ActivatorController_Continue::Wake() {
    ContinueManager::onContinueAvailableChange.Subscribe(this, &ActivatorController_Continue::Activate);
    ContinueManager::onContinueCountdownToggle.Subscribe(this, [this](bool running) {
        if (withCountdown) Activate(running);
    });
    Activate(false);
}

void ActivatorController_Continue::Activate(bool active) {
    // Only showing is tested; hiding goes through even when the video has gone meanwhile.
    if (!active || CanActivate()) activator->SetSelectedIndex(active ? 1 : 0);
}

bool ActivatorController_Continue_ByRewarded::CanActivate() const {
    return VideoAvailable();
}

void ContinueCountdownPivotActivator::OnAwake() {
    ContinueManager::beforeContinueAvailable.Subscribe(this, [this] {
        // Asked once for each offer, so a video that comes or goes during the countdown does not
        // turn the screen.
        canActivate = CanActivate();
        if (!canActivate) Activate(false);
    });
    ContinueManager::onContinueCountdownToggle.Subscribe(this, [this](bool running) {
        if (canActivate) Activate(running);
    });
    Activate(true);
}

void ContinueCountdownPivotActivator::OnLoadGame() {
    Cancel(scheduledActivation);
    scheduledActivation = CallAfter(Seconds(delay), [this] { Activate(true); });
}

void ContinueCountdownPivotActivator::Activate(bool active) {
    // A turn made now drops the waiting one, which would otherwise undo it later.
    Cancel(scheduledActivation);
    Log::Info("ContinueCountdownPivotActivator : Activate : active = {}", FlagText(active));
    activator->SetSelectedIndex(active ? 1 : 0);
    if (rootToForceRebuild) rootToForceRebuild->Rebuild();
}

bool ContinueCountdownPivotActivator_Rewarded::CanActivate() const {
    return VideoAvailable();
}

void CountdownCounter::Update() {
    // Rounded up, so 4.2 shows 5, and 0 appears only when the time is out.
    textComponent->Format("{}",
                          TruncateToInt(std::ceil(ContinueManager::Instance()->CountdownRemainingTime())));
}

}  // namespace coilrun
