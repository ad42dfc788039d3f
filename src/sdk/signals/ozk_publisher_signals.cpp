/*
 * Turns the figures of the two collectors into one JSON text and hands it to the ad network's SDK.
 * Initialize builds the collectors when there is consent, subscribes them to the analytics events
 * and sends a first text. After that each followed event updates a collector, and the ones marked
 * Then::Send also build and hand over a new text. The collectors must exist before the events are
 * registered, because the handlers use them without checking.
 */
#include "sdk/signals/ozk_publisher_signals.h"

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/ozk/ozk_sdk.h"
#include "sdk/signals/ozk_signals_json.h"
#include "sdk/utilities.h"

namespace coilrun {
namespace {

LaunchState<OzkSignalsCollector> signalsCollector;

// The placement and is_shown keys are in every entry, the placement as null when it is unset. The
// other keys are left out when their value is missing, so a reader can tell "not clicked" (0) from
// "not known" (no key).
Json ToDictionary(const OzkAdData& ad) {
    Json map{{"placement", ad.Placement ? Json(*ad.Placement) : Json(nullptr)}};
    AddIfNotEmpty(map, "crea_id", ad.CreativeId);
    AddIfNotEmpty(map, "review_crea_id", ad.ReviewCreativeId);
    AddIfNotEmpty(map, "ad_network", ad.AdNetwork);
    AddIfNotNull(map, "cpm", ad.Cpm);
    AddIfNotEmpty(map, "date", ad.Date);
    AddIfNotNull(map, "duration", ad.Duration);
    map["is_shown"] = ToInt(ad.IsShown);
    AddIfNotNull(map, "is_clicked", ToInt(ad.IsClicked));
    AddIfNotNull(map, "is_skipped", ToInt(ad.IsSkipped));
    return map;
}

// Starts from an explicit empty object, so that an attribution with nothing filled in is written
// as {} and not as null.
Json ToDictionary(const OzkAttributionData& attribution) {
    Json map = Json::object();
    AddIfNotEmpty(map, "network", attribution.Network);
    AddIfNotEmpty(map, "campaign", attribution.Campaign);
    AddIfNotEmpty(map, "cost_type", attribution.CostType);
    AddIfNotNull(map, "cost_amount", attribution.CostAmount);
    AddIfNotEmpty(map, "cost_currency", attribution.CostCurrency);
    return map;
}

// A braced list of key and value pairs becomes a JSON object. Both keys are written even when the
// amounts are zero.
Json ToDictionary(const OzkAdsAmount& amounts) {
    return {{"fs", amounts.FsAmount}, {"rv", amounts.RvAmount}};
}

Json ToDictionary(const OzkAdsClick& clicks) {
    return {{"fs", ToInt(clicks.IsFsClicked)}, {"rv", ToInt(clicks.IsRvClicked)}};
}

Json ToDictionaryList(const std::vector<OzkAdData>& entries) {
    Json list = Json::array();
    for (const OzkAdData& entry : entries) list.push_back(ToDictionary(entry));
    return list;
}

// The collector is taken by non-const reference because AttributionUserId() is not a const method:
// it may keep the id once it is known. The figures and the game counts are each copied once at the
// top, so an event that arrives while the map is being filled cannot change them halfway.
void AddAppSignals(Json& map, OzkAppSignalsCollector& app) {
    const OzkAppSignalsCollector::Figures figures = app.Snapshot();
    const OzkGameCount games = app.GameCount();
    AddIfNotEmpty(map, "engine_version", app.EngineVersion);
    AddIfNotEmpty(map, "tamrisk_version", app.TkVersion);
    map["plugin_version"] = OzkSdk::PluginVersion;
    AddIfNotEmpty(map, "session_id", app.Session.id);
    AddIfNotEmpty(map, "install_date", app.FirstAppLaunchDate);
    AddIfNotEmpty(map, "session_start_date", app.SessionStartDate);
    AddIfNotEmpty(map, "prev_session_start_date", app.PreviousSessionStartDate);
    map["app_open_count_since_install"] = app.AppOpenCountSinceInstall;
    map["session_count_since_install"] = app.Session.count;
    AddIfNotEmpty(map, "zel_user_id", app.ZelUserId);
    AddIfNotEmpty(map, "mmp_id", app.AttributionUserId());
    map["game_count_since_install"] = games.TotalSinceInstall;
    map["game_count"] = games.SessionCount;
    map["perf_metrics"] = {{"bad_frames", figures.PerfMetrics.BadFrames},
                           {"terrible_frames", figures.PerfMetrics.TerribleFrames}};
    map["game_count_success"] = figures.GameWonCount;
    map["play_time"] = figures.PlayTime;
    map["total_time"] = app.TimeSinceStartup();
    AddIfNotEmpty(map, "appstore_id", app.AppStoreId);
    map["attribution"] = ToDictionary(figures.AttributionData);
}

// Works on the snapshot its caller took. The two counts called on the class itself are not fields
// of that snapshot, so they are read at the moment the map is filled.
void AddAdsSignals(Json& map, const OzkAdsSignals& ads) {
    map["fs_load_index"] = ads.AdLoadedIndex.FsIndex;
    map["rv_load_index"] = ads.AdLoadedIndex.RvIndex;
    map["fs_count_since_install"] = OzkAdsSignals::InterstitialCountSinceInstall();
    map["rv_count_since_install"] = OzkAdsSignals::RewardedVideoCountSinceInstall();
    map["fs_click_count_since_install"] = ads.InterstitialClickCountSinceInstall();
    map["rv_click_count_since_install"] = ads.RewardedVideoClickCountSinceInstall();
    map["rev_gen"] = ToDictionary(ads.AdsSessionRevenue);
    map["rev_gen_since_install"] = ToDictionary(ads.AdsRevenueSinceInstall);
    AddIfNotEmpty(map, "zel_impression_id", ads.AdImpressionIds.CurrentAdId);
    AddIfNotEmpty(map, "zel_fs_impression_id", ads.AdImpressionIds.FsId);
    AddIfNotEmpty(map, "zel_rv_impression_id", ads.AdImpressionIds.RvId);
    map["count_req"] = ads.LoadRequestCount;
    map["has_last_click"] = ToDictionary(ads.AdsClick);
    map["last_x_session_desc"] = ToDictionaryList(ads.ActiveSessionAds);
    map["prev_x_session_desc"] = ToDictionaryList(ads.PreviousSessionAds);
    map["first_x_session_desc"] = ToDictionaryList(ads.FirstSessionsAds);
    map["has_skip_prior_rv"] = ToInt(ads.HaSkippedRv);
}

// The app's figures are read first and the ads' afterwards, as two separate snapshots, so an event
// between the two can show in the second part only. Both parts write into the same flat object, so
// their keys must stay distinct.
Json BuildSignalsWithConsent(OzkAppSignalsCollector& app, const OzkAdsSignalsCollector& ads) {
    Json map = Json::object();
    AddAppSignals(map, app);
    AddAdsSignals(map, ads.Snapshot());
    return map;
}

Json BuildSignalsWithoutConsent() {
    // The network expects the SDK's version under this key here, not the engine's.
    return {{"engine_version", QuorvexConfig::Version()}};
}

}  // namespace

void OzkSignalsCollector::Initialize(bool consent) {
    // The flag is set before any work is done, so an initialization that fails halfway is not
    // tried again, and a later call with another consent value changes nothing.
    if (std::exchange(isInitialized, true)) return;
    try {
        if (consent) {
            // Both collectors are built before the events are registered, since a handler may run
            // as soon as it is subscribed.
            appSignalsCollector.emplace();
            adsSignalsCollector.emplace();
            RegisterEvents();
        }
        // Runs with or without consent; SendSignals picks the content by whether the collectors
        // exist.
        SendSignals();
    } catch (...) {
        // SendSignals catches its own failures, so what arrives here comes from building the
        // collectors or from subscribing.
        OzkLogger::LogError(
            fmt::format("Ozk publisher signals: initialization error: {}", CaughtFailureText()));
    }
}

void OzkSignalsCollector::SendSignals() {
    try {
        // Testing the ads collector is enough to use both, as it is built second. The text is
        // complete before the lock is taken.
        const std::string text = ToSignalsText(
            adsSignalsCollector ? BuildSignalsWithConsent(*appSignalsCollector, *adsSignalsCollector)
                                : BuildSignalsWithoutConsent());
        {
            // The lock covers just the assignment. Building the text and calling the SDK happen
            // outside it, so LastCollectedSignals() on another thread does not wait for them.
            const std::scoped_lock lock(mutex);
            lastCollectedSignals = text;
        }
        OzkSdk::SetPublisherSignals(text);
    } catch (...) {
        OzkLogger::LogError(fmt::format("Send Publisher Signals error: {}", CaughtFailureText()));
    }
}

// Returns a copy made under the lock, so the caller's text stays as it is when a newer one
// replaces the member.
std::optional<std::string> OzkSignalsCollector::LastCollectedSignals() const {
    const std::scoped_lock lock(mutex);
    return lastCollectedSignals;
}

// Subscribes one update method of the ads collector for one placement. Info is deduced from both
// the event and the method, so a pair whose types differ does not compile.
template <class Info>
void OzkSignalsCollector::Follow(Event<const Info&>& event, OzkPlacement placement,
                                 void (OzkAdsSignalsCollector::*update)(OzkPlacement, const Info*),
                                 Then then) {
    // The placement, the method pointer and the flag are captured by value, because the handler
    // outlives this call.
    event.Subscribe(this, [this, placement, update, then](const Info& info) {
        std::invoke(update, *adsSignalsCollector, placement, &info);
        // Sending comes after the update, so that the text already contains the event that caused
        // it.
        if (then == Then::Send) SendSignals();
    });
}

void OzkSignalsCollector::RegisterEvents() {
    using Sdk = AnalyticsManager;
    using Ads = OzkAdsSignalsCollector;
    // A generic lambda, so that one handler serves both events: the type of the info picks the
    // matching UpdateInfo overload.
    const auto updateApp = [this](const auto& info) { appSignalsCollector->UpdateInfo(info); };
    Sdk::OnGameFinishedEvent.Subscribe(this, updateApp);
    Sdk::OnTrackPerformanceMetricsEvent.Subscribe(this, updateApp);
    Sdk::OnAttributionChangedEvent.Subscribe(
        this, [this](const auto& info) { appSignalsCollector->UpdateAttributionInfo(info); });
    Sdk::OnImpressionTrackedEvent.Subscribe(
        this, [this](const auto& info) { adsSignalsCollector->UpdateAdImpressionInfo(&info); });

    // Load requests and finished loads send at once; the other ad events use the default
    // Then::Wait. An ad that is shown, clicked and dismissed thus makes three updates and no text,
    // and the next load request carries all three.
    Follow(Sdk::OnInterstitialLoadRequestEvent, OzkPlacement::Fs, &Ads::UpdateLoadRequestInfo, Then::Send);
    Follow(Sdk::OnInterstitialLoadedEvent, OzkPlacement::Fs, &Ads::UpdateAdLoadedInfo, Then::Send);
    Follow(Sdk::OnInterstitialShownEvent, OzkPlacement::Fs, &Ads::UpdateAdShownInfo);
    Follow(Sdk::OnInterstitialClickedEvent, OzkPlacement::Fs, &Ads::UpdateAdClickInfo);
    Follow(Sdk::OnInterstitialDismissedEvent, OzkPlacement::Fs, &Ads::UpdateAdCloseInfo);
    Follow(Sdk::OnInterstitialAdReviewEvent, OzkPlacement::Fs, &Ads::UpdateAdReviewInfo);

    Follow(Sdk::OnRewardedVideoLoadRequestEvent, OzkPlacement::Rv, &Ads::UpdateLoadRequestInfo, Then::Send);
    Follow(Sdk::OnRewardedVideoLoadedEvent, OzkPlacement::Rv, &Ads::UpdateAdLoadedInfo, Then::Send);
    Follow(Sdk::OnRewardedVideoShownEvent, OzkPlacement::Rv, &Ads::UpdateAdShownInfo);
    Follow(Sdk::OnRewardedVideoClickedEvent, OzkPlacement::Rv, &Ads::UpdateAdClickInfo);
    Follow(Sdk::OnRewardedVideoClosedEvent, OzkPlacement::Rv, &Ads::UpdateAdCloseInfo);
    Follow(Sdk::OnRewardedVideoAdReviewEvent, OzkPlacement::Rv, &Ads::UpdateAdReviewInfo);
}

void OzkPublisherSignals::Initialize(bool consent) {
    signalsCollector->Initialize(consent);
}

std::optional<std::string> OzkPublisherSignals::GetLastCollectedSignals() {
    return signalsCollector->LastCollectedSignals();
}

}  // namespace coilrun
