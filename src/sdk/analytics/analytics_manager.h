#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/event.h"
#include "sdk/analytics/analytics_event.h"
#include "sdk/analytics/analytics_info.h"
#include "sdk/consent.h"

namespace coilrun {

/// Announces what the SDK sees of games and ads, on the main thread, for as long as the player consents.
class AnalyticsManager {
public:
    static inline Event<const GameFinishedParameters&> OnGameFinishedEvent;
    static inline Event<const ImpressionAnalyticsInfo&> OnImpressionTrackedEvent;
    static inline Event<const PerformanceMetricsAnalyticsInfo&> OnTrackPerformanceMetricsEvent;
    static inline Event<const AttributionAnalyticsInfo&> OnAttributionChangedEvent;

    static inline Event<const AdAnalyticsInfo&> OnInterstitialLoadRequestEvent;
    static inline Event<const AdLoadedEventAnalyticsInfo&> OnInterstitialLoadedEvent;
    static inline Event<const AdShownEventAnalyticsInfo&> OnInterstitialShownEvent;
    static inline Event<const AdClickEventAnalyticsInfo&> OnInterstitialClickedEvent;
    static inline Event<const AdClosedEventAnalyticsInfo&> OnInterstitialDismissedEvent;
    static inline Event<const AdReviewAnalyticsInfo&> OnInterstitialAdReviewEvent;

    static inline Event<const AdAnalyticsInfo&> OnRewardedVideoLoadRequestEvent;
    static inline Event<const AdLoadedEventAnalyticsInfo&> OnRewardedVideoLoadedEvent;
    static inline Event<const AdShownEventAnalyticsInfo&> OnRewardedVideoShownEvent;
    static inline Event<const AdClickEventAnalyticsInfo&> OnRewardedVideoClickedEvent;
    static inline Event<const AdClosedEventAnalyticsInfo&> OnRewardedVideoClosedEvent;
    static inline Event<const AdReviewAnalyticsInfo&> OnRewardedVideoAdReviewEvent;

    /// Raises one of the events above. Their listeners keep what they hear, so without consent they hear
    /// nothing.
    template <class Info>
    static void Announce(Event<const Info&>& event, const std::type_identity_t<Info>& info) {
        if (Consent::Given()) event.Raise(info);
    }

    static void TrackGameStarted();
    /// Also reports the slow frames of the launch so far.
    static void TrackGameFinished(bool levelComplete, float score, EventProperties properties);
    static void TrackFrame(float seconds);

    /// Nothing until an attribution service has reported; the game ships with none. From any thread.
    static std::optional<AttributionData> GetAttributionData();
    static void ReportAttribution(AttributionData data, const AttributionAnalyticsInfo& info);
};

}  // namespace coilrun
