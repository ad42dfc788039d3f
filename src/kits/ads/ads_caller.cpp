/*
 * Holds the requester's callback while a back end shows an ad. The public overload that takes a
 * callback stores it and then calls the protected one, which a back end overrides. When the ad is
 * over, the back end calls a notify method, which runs the stored callback.
 */
#include "kits/ads/ads_caller.h"

#include "engine/core/log.h"
#include "sdk/tamrisk.h"

namespace coilrun {

void AdsCaller::ShowInterstitial(Callback<bool> onDismissed) {
    // Stored first, because a back end may report the end before its show method returns. A later
    // request replaces the callback.
    onInterstitialDismissed = std::move(onDismissed);
    ShowInterstitial();
}

void AdsCaller::ShowRewardedAd(Callback<bool> onEnd) {
    onRewardedAdEnd = std::move(onEnd);
    ShowRewardedAd();
}

void AdsCaller::NotifyInterstitialDismissed(bool hasInterBeenDisplayed) {
    onInterstitialDismissed(hasInterBeenDisplayed);
}

void AdsCaller::NotifyRewardAdEnd(bool success) {
    Log::Info("AdsCaller : NotifyRewardAdEnd : {}", FlagText(success));
    onRewardedAdEnd(success);
}

bool UniTamriskAdsCaller::InterstitialAvailable() const {
    return Tamrisk::InterstitialCanBeShown();
}

bool UniTamriskAdsCaller::RewardedAdAvailable() const {
    return Tamrisk::IsRewardedVideoAvailable();
}

void UniTamriskAdsCaller::Initialize() {
    Log::Info("UniTamriskAdsCaller : Initialize");
}

void UniTamriskAdsCaller::Terminate() {
    Log::Info("UniTamriskAdsCaller : Terminate");
}

void UniTamriskAdsCaller::ShowBanner(bool visible) {
    Log::Info("UniTamriskAdsCaller : ShowBanner : {}", FlagText(visible));
    Tamrisk::ShowBanner();
}

void UniTamriskAdsCaller::DestroyBanner() {
    Log::Info("UniTamriskAdsCaller : DestroyBanner");
    Tamrisk::HideBanner();
}

void UniTamriskAdsCaller::DestroyInterstitial() {
    Log::Info("UniTamriskAdsCaller : DestroyInterstitial");
}

void UniTamriskAdsCaller::ShowInterstitial() {
    Log::Info("UniTamriskAdsCaller : ShowInterstitial");
    // The result goes to the callback that the public overload stored just before this call.
    Tamrisk::ShowInterstitial(Bind(&AdsCaller::NotifyInterstitialDismissed));
}

void UniTamriskAdsCaller::ShowRewardedAd() {
    Log::Info("UniTamriskAdsCaller : ShowRewardedAd");
    // The result goes through `OnRewardedVideoEnd` to `NotifyRewardAdEnd`, which logs it and runs
    // the stored callback.
    Tamrisk::ShowRewardedVideo(Bind(&UniTamriskAdsCaller::OnRewardedVideoEnd));
}

}  // namespace coilrun
