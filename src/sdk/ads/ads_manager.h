#pragma once

#include <string>

#include "engine/core/event.h"

namespace coilrun::Quorvex {

/// The SDK's ads: it keeps one of each format loaded from its mediation adapter, and shows one at a time.
class AdsManager {
public:
    /// Raised when the SDK is left without a rewarded video, or is asked to show one that it does not have.
    static inline Event<> OnRewardedVideoNotAvailableEvent;
    /// Raised in the second case alone, which is the one that a player needs to be told of.
    static inline Event<> OnRewardedVideoRefusedEvent;

    static bool IsInterstitialLoaded();
    /// Whether nothing stands in the way of showing a loaded interstitial.
    static bool IsInterstitialReadyToShow();
    static bool IsRewardedVideoAvailable();

    /// Chooses the launch's mediation adapter, once the records are fetched, and begins to serve its ads.
    static void Start(bool fakeAds);
    /// While off there are no ads to show, as without a network. It can be switched at any time.
    static void SetAdsEnabled(bool enabled);

    // What the facade's operations of the same names forward to.
    static void ShowInterstitial(Callback<bool> onComplete, std::string placement);
    static void ShowRewardedVideo(Callback<bool> onComplete, std::string placement);
    static void SubscribeOnRewardedVideoLoaded(Callback<bool> callback);
    /// The wish is kept until there is a banner to show.
    static void SetBannerWanted(bool wanted);
};

}  // namespace coilrun::Quorvex
