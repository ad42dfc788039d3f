/*
 * Gives the game a single class to call, and passes each call on to the ads, analytics, consent or
 * remote-records code behind it. It holds no state of its own; callbacks and texts are moved
 * along, so their ownership goes to the callee.
 */
#include "sdk/tamrisk.h"

#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/analytics_recorder.h"
#include "sdk/consent.h"
#include "sdk/tamrisk_sdk.h"

namespace coilrun {

using Quorvex::AdsManager;

void Tamrisk::SubscribeOnInitFinishedEvent(Callback<> callback) {
    TamriskSdk::WhenInitialized(std::move(callback));
}

// Returns a copy, so the result does not depend on the name held by the records.
std::string Tamrisk::GetPlayerCohortName() {
    const std::string& name = RemoteRecords::CohortName();
    return name.empty() ? "Default" : name;
}

void Tamrisk::ShowRewardedVideo(Callback<bool> onComplete, std::string rewardedType) {
    AdsManager::ShowRewardedVideo(std::move(onComplete), std::move(rewardedType));
}

bool Tamrisk::IsRewardedVideoAvailable() {
    return AdsManager::IsRewardedVideoAvailable();
}

void Tamrisk::SubscribeOnRewardedVideoLoaded(Callback<bool> callback) {
    AdsManager::SubscribeOnRewardedVideoLoaded(std::move(callback));
}

void Tamrisk::OnRewardedVideoButtonShown(std::string rewardedType) {
    // The rewarded type is recorded under the key "placement".
    AnalyticsRecorder::Record({"rv_button_shown", {{"placement", std::move(rewardedType)}}});
}

bool Tamrisk::InterstitialCanBeShown() {
    // Both must hold: an ad is loaded, and the manager is ready to show one.
    return AdsManager::IsInterstitialLoaded() && AdsManager::IsInterstitialReadyToShow();
}

void Tamrisk::ShowInterstitial(Callback<bool> onComplete, std::string interstitialType) {
    AdsManager::ShowInterstitial(std::move(onComplete), std::move(interstitialType));
}

void Tamrisk::ShowBanner() {
    // Passes on a wish that HideBanner() withdraws, and does not report whether a banner appears.
    AdsManager::SetBannerWanted(true);
}

void Tamrisk::HideBanner() {
    AdsManager::SetBannerWanted(false);
}

void Tamrisk::TrackCustomEvent(std::string eventName, EventProperties eventProperties) {
    AnalyticsRecorder::Record({std::move(eventName), std::move(eventProperties)});
}

void Tamrisk::OnGameStarted() {
    AnalyticsManager::TrackGameStarted();
}

void Tamrisk::OnGameFinished(bool levelComplete, float score, EventProperties eventProperties) {
    AnalyticsManager::TrackGameFinished(levelComplete, score, std::move(eventProperties));
}

bool Tamrisk::AnalyticsConsentGiven() {
    return Consent::Given();
}

void Tamrisk::ShowGDPRSettings(Callback<> onSettingsClosed) {
    // Puts the same question that the launch asks when there is no answer yet.
    Consent::Ask(std::move(onSettingsClosed));
}

void Tamrisk::RequestGdprApplicability(const Callback<bool>& callback) {
    // Runs before this method returns, so the caller must be ready for the answer when it asks.
    callback(true);
}

}  // namespace coilrun
