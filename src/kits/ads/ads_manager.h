#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/host/wall_clock.h"
#include "engine/scene/singleton.h"

namespace coilrun::UniAds {

/// The game's one entry point for ads. Features ask it for rewarded videos and report interstitial
/// opportunities; it alone decides, by a count and a wall-clock spacing, which of those become a request.
class AdsManager : public Component, public Singleton<AdsManager> {
public:
    static constexpr std::string_view firstInterstitial_keySave = "AdsManager_FirstInterstitial";

    /// Raised before the requester hears.
    static inline Event<bool> onRewardedAdEnd;
    static inline Event<bool> onShowBanner;
    static inline Event<> onShowInterstitial;
    /// Raised for every opportunity, taken or not.
    static inline Event<> onInterstitialOpportunity;
    static inline Event<> onShowRewarded;

    /// Takes every opportunity, whatever the count and the spacing.
    bool debug_testInterstitial = false;
    /// Opportunities needed for one interstitial.
    int interstitialFrequency = 1;
    /// Seconds before the first interstitial of the install, and between later ones.
    float firstDelayBetweenInterstitial = 60;
    float delayBetweenInterstitial = 30;

    bool RewardedAdAvailable() const;
    bool InterstitialAvailable() const;

    /// `onEnd` is told whether the reward was earned.
    void ShowRewardedAd(Callback<bool> onEnd);
    /// `callback` is told whether an interstitial was shown: after it, or with false at once.
    void NotifyInterstitialPlacementOpportunity(Callback<bool> callback = {});
    void ShowInterstitial(Callback<bool> callback = {});
    void ShowBanner(bool visible);

    /// True until the install's first interstitial is requested.
    static bool FirstInterstitial();
    static void SetFirstInterstitial(bool value);
    float DelayBetweenInterstitial() const;
    float GetElapsedTimeSinceLastInterstitial() const;
    void SaveLastInterstitialTime() { lastInterstitialTime = WallClock::LocalNow(); }
    void ClearInterstitialCounter() { interstitialOpportunityCount = 0; }

private:
    void Wake() override;
    void Start() override { ShowBanner(true); }
    void OnRewardedAdEnd(bool success);

    int interstitialOpportunityCount = 0;
    bool rewardedVideoInProgress = false;
    LocalTime lastInterstitialTime;
    Callback<bool> rewardedRequester;
};

}  // namespace coilrun::UniAds
