/*
 * Takes one ad at a time through loading, showing and closing. `SetSource` starts the first load;
 * `Show` empties the slot, suspends the application and hands the adapter two callbacks. The
 * closing one reports, resumes, loads the next ad and then answers the caller. `ReportingOf` picks
 * the events and the counter of the slot's format, so that the steps are written once for both.
 */
#include "sdk/ads/ad_slot.h"

#include "engine/core/check.h"
#include "engine/core/math.h"
#include "engine/host/application.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/analytics_recorder.h"
#include "sdk/analytics/analytics_storage.h"

namespace coilrun {
namespace {

/// What differs between the two formats.
struct Reporting {
    Event<const AdAnalyticsInfo&>& loadRequest;
    Event<const AdLoadedEventAnalyticsInfo&>& loaded;
    Event<const AdShownEventAnalyticsInfo&>& shown;
    Event<const AdReviewAnalyticsInfo&>& review;
    Event<const AdClickEventAnalyticsInfo&>& clicked;
    Event<const AdClosedEventAnalyticsInfo&>& closed;
    void (*countShown)();
    ImpressionAdUnitFormat unitFormat;
    const char* closedEventName;
};

// The fields are references and are filled by position, so both lists must keep the order of
// `Reporting`.
Reporting ReportingOf(FullScreenFormat format) {
    using Events = AnalyticsManager;
    if (format == FullScreenFormat::RewardedVideo) {
        return {Events::OnRewardedVideoLoadRequestEvent,
                Events::OnRewardedVideoLoadedEvent,
                Events::OnRewardedVideoShownEvent,
                Events::OnRewardedVideoAdReviewEvent,
                Events::OnRewardedVideoClickedEvent,
                Events::OnRewardedVideoClosedEvent,
                &AnalyticsStorageHelper::CountRewardedVideo,
                ImpressionAdUnitFormat::RewardedVideo,
                "rv_closed"};
    }
    return {Events::OnInterstitialLoadRequestEvent,
            Events::OnInterstitialLoadedEvent,
            Events::OnInterstitialShownEvent,
            Events::OnInterstitialAdReviewEvent,
            Events::OnInterstitialClickedEvent,
            Events::OnInterstitialDismissedEvent,
            &AnalyticsStorageHelper::CountInterstitial,
            ImpressionAdUnitFormat::Interstitial,
            "fs_closed"};
}

}  // namespace

void AdSlot::SetSource(IMediationAdapter* value) {
    source = value;
    if (source) {
        Load();
    } else {
        SetLoaded(std::nullopt);
    }
}

void AdSlot::Show(std::string placement, Callback<bool> onComplete) {
    Check(IsLoaded(), "an ad was shown before it was loaded");
    // A copy, since emptying the slot destroys the held ad while the callbacks still need its
    // details until it closes.
    const Ad ad = *loaded;
    IMediationAdapter& adapter = *source;
    Application::Suspend();
    // Emptied after the application is suspended, so listeners to `onLoadedChanged` already find
    // it so. The adapter was taken beforehand, because a listener may set another source.
    SetLoaded(std::nullopt);
    AnnounceShown(ad);

    const auto onClick = [this, ad] { AnalyticsManager::Announce(ReportingOf(format).clicked, ad.info); };
    const auto onClosed = [this, ad, placement = std::move(placement), onComplete = std::move(onComplete)](
                              float seconds, bool rewarded) {
        AnnounceClosed(ad, placement, seconds, rewarded);
        // `AdsManager` refuses to show ads while the application is suspended, so this comes
        // before the answer, which may ask for another.
        Application::Resume();
        // The next ad is there before the game hears of this one's end, and perhaps offers another.
        Load();
        // An interstitial has no reward to miss, so it answers true whatever the adapter reports.
        onComplete(rewarded || !IsVideo());
    };
    adapter.Show(format, {.onClick = {this, onClick}, .onClosed = {this, onClosed}});
}

void AdSlot::Load() {
    // A held ad is kept, so setting a source again while one is loaded makes no second request.
    if (!source || loaded) return;
    const Reporting reporting = ReportingOf(format);
    AdAnalyticsInfo info{.ImpressionId = AnalyticsSessionManager::NewId()};
    // Announced before the adapter is asked, so a request that finds no ad is heard of too. The
    // same `ImpressionId` then goes into the loaded, shown and closed reports, which ties them
    // together.
    AnalyticsManager::Announce(reporting.loadRequest, info);

    const std::optional<AdFill> fill = source->Load(format);
    if (!fill) return;
    info.AdNetworkName = fill->network;
    info.Creative = fill->creative;
    // The inner braces fill the nested base records with a copy of `info`, which leaves the
    // original free to be moved into the slot below.
    AdLoadedEventAnalyticsInfo loadedInfo{{info}};
    (IsVideo() ? loadedInfo.RewardedVideoCpm : loadedInfo.InterstitialCpm) = fill->cpm;
    AnalyticsManager::Announce(reporting.loaded, loadedInfo);
    SetLoaded(Ad{std::move(info), fill->cpm});
}

// Compares before it assigns and raises afterwards, so listeners see the new state and hear
// nothing when an empty slot is emptied again.
void AdSlot::SetLoaded(std::optional<Ad> ad) {
    const bool changed = ad.has_value() != IsLoaded();
    loaded = std::move(ad);
    if (changed) onLoadedChanged.Raise(IsLoaded());
}

void AdSlot::AnnounceShown(const Ad& ad) const {
    const Reporting reporting = ReportingOf(format);
    reporting.countShown();
    AnalyticsManager::Announce(reporting.shown, ad.info);
    AnalyticsManager::Announce(reporting.review, {ad.info.Creative});
    // The cpm is for a thousand impressions and this reports one: a cpm of 2.5 gives a revenue of
    // 0.0025.
    AnalyticsManager::Announce(AnalyticsManager::OnImpressionTrackedEvent,
                               {ad.info, ad.cpm / 1000, reporting.unitFormat});
}

// Reports the closing twice, as a recorded event and as an announcement. 2.5 seconds become 2500
// in both. An empty placement is left out, and the reward is given for videos alone, so its
// absence marks an interstitial.
void AdSlot::AnnounceClosed(const Ad& ad, const std::string& placement, float seconds, bool rewarded) const {
    const Reporting reporting = ReportingOf(format);
    AdClosedEventAnalyticsInfo info{ad.info, RoundToInt(seconds * 1000)};
    AnalyticsEvent event{reporting.closedEventName, {{"duration", info.AdDuration}}};
    if (!placement.empty()) event.properties.emplace_back("placement", placement);
    if (IsVideo()) {
        info.AdReward = rewarded;
        event.properties.emplace_back("rewarded", rewarded);
    }
    AnalyticsRecorder::Record(std::move(event));
    AnalyticsManager::Announce(reporting.closed, info);
}

}  // namespace coilrun
