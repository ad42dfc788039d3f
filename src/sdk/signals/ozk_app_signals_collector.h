#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/host/host.h"
#include "sdk/analytics/analytics_storage.h"
#include "sdk/signals/ozk_signals_helper.h"

namespace coilrun {

using OzkPerfMetrics = PerformanceMetricsAnalyticsInfo;

struct OzkGameCount {
    int TotalSinceInstall = 0;
    int SessionCount = 0;
};

/// Keeps what the publisher signals say about the app and the session, from any thread. Making it begins a
/// session, on the main thread.
class OzkAppSignalsCollector {
public:
    static constexpr std::string_view SESSION_START_DATE_KEY = "session_start_date_key";
    static constexpr std::string_view ATTRIBUTION_DATA_KEY = "attribution_data_key";

    /// The figures that change during the session.
    struct Figures {
        /// Seconds of finished games.
        int PlayTime = 0;
        int GameWonCount = 0;
        OzkPerfMetrics PerfMetrics;
        OzkAttributionData AttributionData;
    };

    OzkAppSignalsCollector();

    void UpdateInfo(const GameFinishedParameters& game);
    void UpdateInfo(const PerformanceMetricsAnalyticsInfo& metrics);
    void UpdateAttributionInfo(const AttributionAnalyticsInfo& info);

    Figures Snapshot() const;
    /// In whole seconds; 0 when the clock was set back.
    int TimeSinceStartup() const;
    OzkGameCount GameCount() const;
    /// Empty until the SDK knows it, and then kept.
    std::string AttributionUserId();

    const WallTime startTime;
    const std::string EngineVersion;
    const std::string TkVersion;
    const std::optional<std::string> FirstAppLaunchDate;
    const std::string ZelUserId;
    const std::string SessionStartDate;
    /// Empty in the first session.
    const std::string PreviousSessionStartDate;
    const int AppOpenCountSinceInstall;
    const std::optional<std::string> AppStoreId;
    const AnalyticsSession Session;

private:
    const int initialGameCount;

    mutable std::mutex mutex;
    Figures figures;
    std::string attributionUserId;
};

}  // namespace coilrun
