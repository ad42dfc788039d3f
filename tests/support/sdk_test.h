#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/preferences.h"
#include "sdk/ads/fake_mediation_adapter.h"
#include "sdk/consent.h"
#include "sdk/sdk_screens.h"
#include "sdk/tamrisk_sdk.h"
#include "support/engine_test.h"

namespace coilrun {

/// Draws nothing, and keeps what it was asked to show until a test answers for the player.
class FakeSdkScreens final : public SdkScreens {
public:
    Callback<bool> consentAnswer;
    std::optional<AdCard> ad;
    bool bannerVisible = false;
    std::vector<Debugger::CustomDebugger*> debugPages;

    void ShowConsent(std::optional<bool>, Callback<bool> onAnswer) override {
        consentAnswer = std::move(onAnswer);
    }
    void ShowAd(AdCard card) override { ad = std::move(card); }
    void SetBannerVisible(bool visible) override { bannerVisible = visible; }
    void ShowDebugMenu(std::vector<Debugger::CustomDebugger*> pages, Callback<>) override {
        debugPages = std::move(pages);
    }
};

/// Adds the SDK, with its real services and fake screens, to a fixture that derives from `EngineTest`.
template <class Base>
class WithSdk : public Base {
protected:
    /// Launches the SDK for a player who has consented; it finishes within the next few frames.
    void StartSdk(std::string records = "{}") {
        Preferences::SetInt(Consent::key, 1);
        LaunchSdk({.records = std::move(records), .fakeAds = true});
    }

    /// The same, run until it has finished. A scene that is still asleep stays so.
    void InitializeSdk(std::string records = "{}") {
        StartSdk(std::move(records));
        FinishSdkInitialization();
    }

    /// Launches the SDK as the app does: without a stored answer it waits for `AnswerConsent`.
    void LaunchSdk(TamriskOptions options) {
        options.onEventRecorded = {this,
                                   [this](const AnalyticsEvent& event) { recordedEvents.push_back(event); }};
        sdkScreens = Scene::Overlay().Create("Sdk").template Add<FakeSdkScreens>();
        TamriskSdk::Launch(*sdkScreens, std::move(options));
    }

    void FinishSdkInitialization() {
        for (int frame = 0; frame < 10 && !TamriskSdk::IsInitialized(); ++frame) {
            this->host.Advance(1.0 / 60);
            this->runtime->Frame();
        }
        ASSERT_TRUE(TamriskSdk::IsInitialized());
    }

    void AnswerConsent(bool accept) {
        ASSERT_TRUE(sdkScreens->consentAnswer) << "the privacy screen is not up";
        std::exchange(sdkScreens->consentAnswer, {})(accept);
    }

    static void SetAdsEnabled(bool enabled) { TamriskSdk::SetAdsEnabled(enabled); }

    bool VideoIsUp() const { return sdkScreens->ad && sdkScreens->ad->rewardAfter; }
    bool InterstitialIsUp() const { return sdkScreens->ad && !sdkScreens->ad->rewardAfter; }

    /// These three close the ad that is up, as if enough time, or too little, had passed. No frame is run.
    void FinishVideo() { CloseAd(VideoIsUp(), FakeMediationAdapter::rewardSeconds); }
    void SkipVideo() { CloseAd(VideoIsUp(), FakeMediationAdapter::rewardSeconds - 0.1f); }
    void CloseInterstitial() { CloseAd(InterstitialIsUp(), FakeMediationAdapter::interstitialSeconds); }

    std::vector<std::string> RecordedEventNames() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : recordedEvents) names.push_back(event.name);
        return names;
    }

    Ref<FakeSdkScreens> sdkScreens;
    std::vector<AnalyticsEvent> recordedEvents;

private:
    void CloseAd(bool isUp, float secondsShown) {
        ASSERT_TRUE(isUp) << "no such ad is up";
        std::exchange(sdkScreens->ad, std::nullopt)->onClosed(secondsShown);
    }
};

using SdkTest = WithSdk<EngineTest>;

}  // namespace coilrun
