/*
 * Passes rewarded videos on at once, but holds interstitials back until enough opportunities and
 * enough seconds have gone by. The seconds run from wake or from the last interstitial that an
 * opportunity led to. Requests go out through `AdsCallManager`, and a rewarded result comes back
 * to `OnRewardedAdEnd`, which tells the listeners and then the requester.
 */
#include "kits/ads/ads_manager.h"

#include "engine/storage/preferences.h"
#include "kits/ads/ads_call_manager.h"

namespace coilrun::UniAds {

bool AdsManager::RewardedAdAvailable() const {
    const AdsCallManager* router = AdsCallManager::Instance();
    return router && router->RewardedAdAvailable();
}

bool AdsManager::InterstitialAvailable() const {
    const AdsCallManager* router = AdsCallManager::Instance();
    return router && router->InterstitialAvailable();
}

void AdsManager::ShowRewardedAd(Callback<bool> onEnd) {
    rewardedRequester = std::move(onEnd);
    // Set before the request, because `OnRewardedAdEnd` ignores an answer while this is false,
    // even one that comes during the call.
    rewardedVideoInProgress = true;
    onShowRewarded.Raise();
    AdsCallManager* router = AdsCallManager::Instance();
    if (!router) return OnRewardedAdEnd(false);
    router->ShowRewardedAd(Bind(&AdsManager::OnRewardedAdEnd));
}

void AdsManager::NotifyInterstitialPlacementOpportunity(Callback<bool> callback) {
    // Counted before the availability check, so opportunities without an ad add up too. The count
    // stops at its maximum instead of overflowing.
    interstitialOpportunityCount = SaturatingAdd(interstitialOpportunityCount, 1);
    const float elapsed = GetElapsedTimeSinceLastInterstitial();
    Log::Info("AdsManager : InterstitialPlacementOpportunity : {}, {}", interstitialOpportunityCount,
              elapsed);
    onInterstitialOpportunity.Raise();
    if (!InterstitialAvailable()) {
        Log::Info("AdsManager : Interstitial Not Available");
        return callback(false);
    }

    const float spacing = DelayBetweenInterstitial();
    // A refusal keeps the count. With a frequency of 3 and a spacing of 30, the third opportunity
    // at 20 seconds is refused and a fourth at 31 seconds is taken.
    const bool due = interstitialOpportunityCount >= interstitialFrequency && elapsed >= spacing;
    if (!due && !debug_testInterstitial) return callback(false);
    Log::Info("AdsManager : delayBetweenInterstial = {}", spacing);
    // `spacing` was read before this, since clearing the flag changes what
    // `DelayBetweenInterstitial` returns.
    SetFirstInterstitial(false);
    SaveLastInterstitialTime();
    ShowInterstitial(std::move(callback));
    ClearInterstitialCounter();
}

// A direct call skips the count and the spacing, and resets neither.
void AdsManager::ShowInterstitial(Callback<bool> callback) {
    Log::Info("AdsManager : ShowInterstitial");
    onShowInterstitial.Raise();
    if (AdsCallManager* router = AdsCallManager::Instance()) router->ShowInterstitial(std::move(callback));
}

void AdsManager::ShowBanner(bool visible) {
    Log::Info("AdsManager : ShowBanner : {}", FlagText(visible));
    onShowBanner.Raise(visible);
    if (AdsCallManager* router = AdsCallManager::Instance()) router->ShowBanner(visible);
}

bool AdsManager::FirstInterstitial() {
    // A missing key reads as 1, so a new install starts with its first interstitial still to come.
    return Preferences::GetInt(firstInterstitial_keySave, 1) == 1;
}

void AdsManager::SetFirstInterstitial(bool value) {
    Preferences::SetInt(firstInterstitial_keySave, value ? 1 : 0);
}

float AdsManager::DelayBetweenInterstitial() const {
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

float AdsManager::GetElapsedTimeSinceLastInterstitial() const {
    return std::chrono::duration<float>(WallClock::LocalNow() - lastInterstitialTime).count();
}

void AdsManager::Wake() {
    // Starts the clock, so the first delay is measured from wake.
    if (ClaimInstance()) SaveLastInterstitialTime();
}

void AdsManager::OnRewardedAdEnd(bool success) {
    // Accepts one answer for a request; a repeated one finds the flag cleared and is dropped.
    if (!std::exchange(rewardedVideoInProgress, false)) return;
    Log::Info("AdsManager : OnRewardedAdEnd : {}", FlagText(success));
    // A video also restarts the count towards the next interstitial, but not its clock. With a
    // frequency of 1 the next opportunity is still enough.
    ClearInterstitialCounter();
    // Taken first: a listener may ask for the next video.
    const Callback<bool> requester = std::exchange(rewardedRequester, {});
    onRewardedAdEnd.Raise(success);
    requester(success);
}

}  // namespace coilrun::UniAds
