/*
 * Forwards ad requests to one selected caller, which selector components choose at their start.
 * The result of a rewarded video returns through `OnRewardedAdEnd`, which hands it to the stored
 * callback. An interstitial's callback is passed straight on to the caller.
 */
#include "kits/ads/ads_call_manager.h"

#include <algorithm>

#include "kits/ads/ads_caller.h"

namespace coilrun {

AdsCaller* AdsCallManager::Caller() const {
    return caller;
}

// Null leaves no caller selected. Selecting the current caller again terminates and initialises
// it.
void AdsCallManager::Select(AdsCaller* value) {
    if (caller) caller->Terminate();
    caller = value;
    if (caller) caller->Initialize();
}

bool AdsCallManager::BannerAvailable() const {
    return caller && caller->BannerAvailable();
}

bool AdsCallManager::InterstitialAvailable() const {
    return caller && caller->InterstitialAvailable();
}

bool AdsCallManager::RewardedAdAvailable() const {
    return caller && caller->RewardedAdAvailable();
}

void AdsCallManager::ShowRewardedAd(Callback<bool> onRewardedAdEnd) {
    Log::Info("AdsCallManager : ShowRewardedAd");
    // Stored before the caller is asked, so that an answer given during the call finds it. A
    // second request replaces it.
    onRewardAdEnd = std::move(onRewardedAdEnd);
    if (!caller) return OnRewardedAdEnd(false);
    caller->ShowRewardedAd(Bind(&AdsCallManager::OnRewardedAdEnd));
}

void AdsCallManager::ShowInterstitial(Callback<bool> callback) {
    Log::Info("AdsCallManager : ShowInterstitial");
    if (caller) caller->ShowInterstitial(std::move(callback));
}

void AdsCallManager::ShowBanner(bool visible) {
    Log::Info("AdsCallManager : ShowBanner : {}", FlagText(visible));
    if (caller) caller->ShowBanner(visible);
}

void AdsCallManager::DestroyBanner() {
    Log::Info("AdsCallManager : DestroyBanner");
    if (caller) caller->DestroyBanner();
}

void AdsCallManager::DestroyInterstitial() {
    Log::Info("AdsCallManager : DestroyInterstitial");
    if (caller) caller->DestroyInterstitial();
}

void AdsCallManager::OnRewardedAdEnd(bool success) {
    Log::Info("AdsCallManager : OnRewardedAdEnd : {}", FlagText(success));
    onRewardAdEnd(success);
}

void AdsCallerSelector::Start() {
    // The router claims its instance at wake, so it can be looked up by the time this starts.
    AdsCallManager* router = AdsCallManager::Instance();
    if (router && ShouldSelect()) router->Select(Object().Get<AdsCaller>());
}

bool AdsCallerSelector_ByRuntimePlatform::ShouldSelect() const {
    // `invert` turns the list into exclusions. An empty list therefore selects on no platform, or
    // on every platform when inverted.
    return (std::ranges::count(runtimePlatforms, Application::RunningPlatform()) > 0) != invert;
}

}  // namespace coilrun
