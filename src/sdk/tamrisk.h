#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "sdk/analytics/analytics_event.h"
#include "sdk/remote/remote_records.h"

namespace coilrun {

/// The game's face of the publisher SDK: remote settings, ads, analytics and privacy. Main thread only.
/// Until `TamriskSdk` has finished its initialisation there are no records and no ads.
class Tamrisk {
public:
    /// Called once: inside this call when initialisation has finished, else then, in subscription order.
    static void SubscribeOnInitFinishedEvent(Callback<> callback);

    /// The fetched record that is named like `T`; see `FieldVisitor` for what makes a record.
    template <class T>
    static std::optional<T> GetItem() {
        return RemoteRecords::Find<T>();
    }
    template <class T>
    static T GetItemOrDefault() {
        return GetItem<T>().value_or(T{});
    }
    /// "Default" when the player is in none.
    static std::string GetPlayerCohortName();

    /// `onComplete` is called once, with true when the reward was earned; at once when there is no video.
    static void ShowRewardedVideo(Callback<bool> onComplete, std::string rewardedType = {});
    static bool IsRewardedVideoAvailable();
    /// Called at once with the availability, and then at each change.
    static void SubscribeOnRewardedVideoLoaded(Callback<bool> callback);
    static void OnRewardedVideoButtonShown(std::string rewardedType);

    static bool InterstitialCanBeShown();
    /// `onComplete` is called once, with whether one was shown; at once when none is.
    static void ShowInterstitial(Callback<bool> onComplete, std::string interstitialType = {});
    static void ShowBanner();
    static void HideBanner();

    static void TrackCustomEvent(std::string eventName, EventProperties eventProperties = {});
    static void OnGameStarted();
    static void OnGameFinished(bool levelComplete, float score, EventProperties eventProperties = {});

    static bool AnalyticsConsentGiven();
    static void ShowGDPRSettings(Callback<> onSettingsClosed = {});
    /// Privacy rules are applied to everyone, so the answer is true, at once.
    static void RequestGdprApplicability(const Callback<bool>& callback);
};

}  // namespace coilrun
