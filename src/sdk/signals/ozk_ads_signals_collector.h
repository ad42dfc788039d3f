#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/analytics_info.h"
#include "sdk/analytics/analytics_storage.h"
#include "sdk/signals/ozk_ad_data.h"

namespace coilrun {

/// What the publisher signals say about ads, at one moment.
struct OzkAdsSignals {
    int LoadRequestCount = 0;
    OzkAdsIndex AdLoadedIndex;
    OzkImpressionIds AdImpressionIds;
    OzkAdsClick AdsClick;
    OzkAdsCount adClickCount;
    OzkAdsAmount AdsSessionRevenue;
    OzkAdsAmount AdsRevenueSinceInstall;
    /// The lists run from the oldest entry to the newest.
    std::vector<OzkAdData> ActiveSessionAds;
    std::vector<OzkAdData> PreviousSessionAds;
    std::vector<OzkAdData> FirstSessionsAds;
    bool HaSkippedRv = false;

    static int InterstitialCountSinceInstall() { return AnalyticsStorageHelper::GetShowInterstitialCount(); }
    static int RewardedVideoCountSinceInstall() {
        return AnalyticsStorageHelper::GetShowRewardedVideoCount();
    }
    int InterstitialClickCountSinceInstall() const { return adClickCount.FsCount; }
    int RewardedVideoClickCountSinceInstall() const { return adClickCount.RvCount; }
};

/// Keeps the ad history and the ad counters, from any thread. An update's `info` may be null.
class OzkAdsSignalsCollector {
public:
    OzkAdsSignalsCollector();

    void UpdateLoadRequestInfo(OzkPlacement placement, const AdAnalyticsInfo* info);
    void UpdateAdLoadedInfo(OzkPlacement placement, const AdLoadedEventAnalyticsInfo* info);
    void UpdateAdShownInfo(OzkPlacement placement, const AdShownEventAnalyticsInfo* info);
    void UpdateAdClickInfo(OzkPlacement placement, const AdClickEventAnalyticsInfo* info);
    void UpdateAdCloseInfo(OzkPlacement placement, const AdClosedEventAnalyticsInfo* info);
    void UpdateAdReviewInfo(OzkPlacement placement, const AdReviewAnalyticsInfo* info);
    void UpdateAdImpressionInfo(const ImpressionAnalyticsInfo* info);

    /// A copy, so that one text never mixes the figures from before and after an update.
    OzkAdsSignals Snapshot() const;

private:
    void UpdateActiveSessionAds(const OzkAdData& entry);
    void UpdateFirstSessionAds(const OzkAdData& entry);

    mutable std::mutex syncRoot;
    OzkAdsSignals signals;
    std::map<OzkPlacement, std::optional<std::string>> reviewCreativeIds;
    /// The revenue of the latest impressions.
    OzkAdsAmount lastCpm;
};

}  // namespace coilrun
