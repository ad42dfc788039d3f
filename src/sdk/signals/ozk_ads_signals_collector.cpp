/*
 * Folds ad events into counters, revenue sums and lists of ads, and saves part of them so that
 * later launches can carry on. An ad gets its entry when it loads, and the close fills in what the
 * load could not know. Show, click, review and impression events leave notes for their placement
 * that the close picks up, so they have to arrive before it. One mutex guards the state, and
 * Snapshot copies it out.
 */
#include "sdk/signals/ozk_ads_signals_collector.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/host/wall_clock.h"
#include "sdk/signals/ozk_signals_helper.h"
#include "sdk/utilities.h"

namespace coilrun {
namespace {

constexpr std::string_view previousSessionKey = "prev_ad_session_key";
constexpr std::string_view firstSessionsKey = "first_ad_sessions_key";
constexpr std::string_view totalRevenueKey = "total_ads_revenue_key";

constexpr std::string_view ClickCountKey(OzkPlacement placement) {
    return placement == OzkPlacement::Fs ? "fs_click_count_key" : "rv_click_count_key";
}

OzkAdData NewEntry(OzkPlacement placement, const AdAnalyticsInfo& info) {
    return {.Id = info.ImpressionId,
            .Placement = placement == OzkPlacement::Fs ? "fs" : "rv",
            .AdNetwork = info.AdNetworkName,
            .CreativeId = info.Creative,
            .Date = ToIsoFormat(WallClock::Now())};
}

/// Answers whether the list had an entry of the same ad to merge into.
bool Merge(std::vector<OzkAdData>& list, const OzkAdData& entry) {
    // An ad is recognised by its impression id. Update keeps the CPM that the older entry has, so
    // a load CPM of 5 survives a close that brings 0.02.
    const auto known = std::ranges::find(list, entry.Id, &OzkAdData::Id);
    if (known != list.end()) known->Update(entry);
    return known != list.end();
}

void Increment(int& count) {
    count = SaturatingAdd(count, 1);
}

}  // namespace

// The previous session's list has to be read here, before the first update saves this session's
// list under the same key. ActiveSessionAds starts empty, while the first-sessions list goes on
// filling across launches.
OzkAdsSignalsCollector::OzkAdsSignalsCollector() {
    signals.FirstSessionsAds = OzkSignalsHelper::GetAdsSession(firstSessionsKey);
    signals.PreviousSessionAds = OzkSignalsHelper::GetAdsSession(previousSessionKey);
    signals.AdsRevenueSinceInstall = OzkSignalsHelper::GetAdsRevenue(totalRevenueKey);
    for (const OzkPlacement placement : {OzkPlacement::Fs, OzkPlacement::Rv}) {
        signals.adClickCount[placement] = OzkSignalsHelper::GetAdsCount(ClickCountKey(placement));
    }
}

void OzkAdsSignalsCollector::UpdateLoadRequestInfo(OzkPlacement placement, const AdAnalyticsInfo* info) {
    const std::scoped_lock lock(syncRoot);
    Increment(signals.LoadRequestCount);
    // A request without info still counts, but leaves the ids of the last known one.
    if (!info) return;
    signals.AdImpressionIds.CurrentAdId = info->ImpressionId;
    signals.AdImpressionIds[placement] = info->ImpressionId;
}

void OzkAdsSignalsCollector::UpdateAdLoadedInfo(OzkPlacement placement,
                                                const AdLoadedEventAnalyticsInfo* info) {
    if (!info) return;
    OzkAdData entry = NewEntry(placement, *info);
    entry.Cpm = placement == OzkPlacement::Fs ? info->InterstitialCpm : info->RewardedVideoCpm;

    const std::scoped_lock lock(syncRoot);
    // The index starts at 1, so after the first load it is 2, the number of the next ad.
    Increment(signals.AdLoadedIndex[placement]);
    UpdateActiveSessionAds(entry);
    UpdateFirstSessionAds(entry);
}

void OzkAdsSignalsCollector::UpdateAdShownInfo(OzkPlacement placement,
                                               const AdShownEventAnalyticsInfo* info) {
    if (!info) return;
    const std::scoped_lock lock(syncRoot);
    // Clears what the placement's previous ad left, which the close would otherwise credit to this
    // one.
    signals.AdsClick[placement] = false;
    reviewCreativeIds[placement].reset();
    if (placement == OzkPlacement::Rv) signals.HaSkippedRv = false;
}

void OzkAdsSignalsCollector::UpdateAdClickInfo(OzkPlacement placement,
                                               const AdClickEventAnalyticsInfo* info) {
    if (!info) return;
    const std::scoped_lock lock(syncRoot);
    signals.AdsClick[placement] = true;
    Increment(signals.adClickCount[placement]);
}

void OzkAdsSignalsCollector::UpdateAdCloseInfo(OzkPlacement placement,
                                               const AdClosedEventAnalyticsInfo* info) {
    if (!info) return;
    OzkAdData entry = NewEntry(placement, *info);
    entry.IsShown = true;
    // Whole seconds: 12900 ms become 12.
    entry.Duration = info->AdDuration / OzkSignalsConstants::MILLIS_PER_SECOND;

    const std::scoped_lock lock(syncRoot);
    // The network counts an interstitial, which grants nothing, as a skipped reward too.
    signals.HaSkippedRv = !info->AdReward.value_or(false);
    // An interstitial's entry is therefore not marked skipped, though its close can set
    // HaSkippedRv.
    entry.IsSkipped = placement == OzkPlacement::Rv && signals.HaSkippedRv;
    entry.IsClicked = signals.AdsClick[placement];
    entry.ReviewCreativeId = reviewCreativeIds[placement];
    // The lists use this only for an ad that has no load CPM; the sums below take it in either
    // case.
    entry.Cpm = lastCpm[placement];
    signals.AdsSessionRevenue[placement] += lastCpm[placement];
    signals.AdsRevenueSinceInstall[placement] += lastCpm[placement];

    UpdateActiveSessionAds(entry);
    UpdateFirstSessionAds(entry);
    OzkSignalsHelper::SaveAdsRevenue(totalRevenueKey, signals.AdsRevenueSinceInstall);
    // Clicks reach storage here and not at the click itself.
    OzkSignalsHelper::SaveAdsCount(ClickCountKey(placement), signals.adClickCount[placement]);
}

void OzkAdsSignalsCollector::UpdateAdReviewInfo(OzkPlacement placement, const AdReviewAnalyticsInfo* info) {
    if (!info) return;
    const std::scoped_lock lock(syncRoot);
    reviewCreativeIds[placement] = info->AdReviewCreativeId;
}

void OzkAdsSignalsCollector::UpdateAdImpressionInfo(const ImpressionAnalyticsInfo* info) {
    if (!info || !info->Revenue) return;
    const std::scoped_lock lock(syncRoot);
    // Impressions of other formats change neither amount.
    if (info->AdUnitFormat == ImpressionAdUnitFormat::Interstitial) lastCpm.FsAmount = *info->Revenue;
    if (info->AdUnitFormat == ImpressionAdUnitFormat::RewardedVideo) lastCpm.RvAmount = *info->Revenue;
}

OzkAdsSignals OzkAdsSignalsCollector::Snapshot() const {
    const std::scoped_lock lock(syncRoot);
    return signals;
}

// Expects the caller to hold syncRoot, as does UpdateFirstSessionAds. The mutex is not recursive,
// so neither may lock it again.
void OzkAdsSignalsCollector::UpdateActiveSessionAds(const OzkAdData& entry) {
    std::vector<OzkAdData>& queue = signals.ActiveSessionAds;
    if (!Merge(queue, entry)) {
        // With 20 entries held, a new ad pushes out the oldest; an update to a known ad does not.
        if (queue.size() >= OzkSignalsConstants::SESSION_CAPACITY) queue.erase(queue.begin());
        queue.push_back(entry);
    }
    // By the next launch, this session is the previous one.
    OzkSignalsHelper::SaveAdsSession(previousSessionKey, queue);
}

void OzkAdsSignalsCollector::UpdateFirstSessionAds(const OzkAdData& entry) {
    std::vector<OzkAdData>& list = signals.FirstSessionsAds;
    if (!Merge(list, entry)) {
        // Unlike the active list, this one keeps its first 20 ads and turns later ones away,
        // though a known ad is still updated and saved.
        if (list.size() >= OzkSignalsConstants::SESSION_CAPACITY) return;
        list.push_back(entry);
    }
    OzkSignalsHelper::SaveAdsSession(firstSessionsKey, list);
}

}  // namespace coilrun
