#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "sdk/analytics/analytics_event.h"

namespace coilrun {

/// Appends events to a size-capped file in the data folder, and only with the player's consent.
class AnalyticsRecorder {
public:
    static constexpr std::string_view fileName = "analytics.jsonl";

    /// `observer` is told of every event that is recorded.
    static void SetObserver(Callback<const AnalyticsEvent&> observer);

    /// An event that comes before the privacy question is answered waits in memory for the answer.
    static void Record(AnalyticsEvent event);
    /// Records the waiting events, or forgets them when consent was declined.
    static void ReleaseWaiting();
};

}  // namespace coilrun
