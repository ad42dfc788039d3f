/*
 * Gathers what the signals tell about the app itself. Values fixed for the launch are read once in
 * the constructor, while game results, performance metrics and attribution reports change the
 * figures under a mutex, and Snapshot copies those out. Time and game count of the session are
 * differences from the values taken at the start.
 */
#include "sdk/signals/ozk_app_signals_collector.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/host/wall_clock.h"
#include "engine/storage/preferences.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/analytics_settings.h"
#include "sdk/main_thread_executor.h"
#include "sdk/utilities.h"

namespace coilrun {
namespace {

std::optional<std::string> FirstLaunchText() {
    const std::optional<WallTime> date = AnalyticsStorageHelper::GetFirstAppLaunchDate();
    return date ? std::optional(ToIsoFormat(*date)) : std::nullopt;
}

std::optional<std::string> StoreId() {
    const AnalyticsSettings* settings = PlatformUtils::IsIosPlatform() ? AnalyticsSettings::Load() : nullptr;
    return settings ? std::optional(settings->appleStoreId) : std::nullopt;
}

}  // namespace

// Members are initialised in the order of their declaration, so startTime has to be declared
// before SessionStartDate, which is formatted from it.
OzkAppSignalsCollector::OzkAppSignalsCollector()
    : startTime(WallClock::Now()),
      EngineVersion(Application::Version()),
      TkVersion(QuorvexConfig::Version()),
      FirstAppLaunchDate(FirstLaunchText()),
      ZelUserId(AnalyticsUserIdHelper::GetUserId()),
      SessionStartDate(ToIsoFormat(startTime)),
      PreviousSessionStartDate(Preferences::GetString(SESSION_START_DATE_KEY)),
      AppOpenCountSinceInstall(AnalyticsStorageHelper::GetAppLaunchCount()),
      AppStoreId(StoreId()),
      Session(AnalyticsSessionManager::Session()),
      initialGameCount(AnalyticsStorageHelper::GetGameCount()) {
    // PreviousSessionStartDate has already read this key; stored any earlier, the new date would
    // pass for the previous session's.
    Preferences::SetString(SESSION_START_DATE_KEY, SessionStartDate);
    figures.AttributionData = OzkSignalsHelper::GetAttribution(ATTRIBUTION_DATA_KEY);
}

void OzkAppSignalsCollector::UpdateInfo(const GameFinishedParameters& game) {
    const std::scoped_lock lock(mutex);
    figures.GameWonCount = SaturatingAdd(figures.GameWonCount, ToInt(game.status));
    // Each game is cut to whole seconds before it is added, so two games of 1900 ms add 2 seconds.
    figures.PlayTime =
        SaturatingAdd(figures.PlayTime, game.gameDuration / OzkSignalsConstants::MILLIS_PER_SECOND);
}

void OzkAppSignalsCollector::UpdateInfo(const PerformanceMetricsAnalyticsInfo& metrics) {
    const std::scoped_lock lock(mutex);
    figures.PerfMetrics = metrics;
}

void OzkAppSignalsCollector::UpdateAttributionInfo(const AttributionAnalyticsInfo& info) {
    {
        // The lock ends before Execute, because the task takes the same mutex through Snapshot.
        // The task also holds this collector's address, so the collector has to outlive it.
        const std::scoped_lock lock(mutex);
        figures.AttributionData = info;
    }
    // Read when it is stored, so that a report that waited for the main thread cannot replace a newer one.
    MainThreadExecutor::Execute(
        [this] { OzkSignalsHelper::SaveAttribution(ATTRIBUTION_DATA_KEY, Snapshot().AttributionData); });
}

OzkAppSignalsCollector::Figures OzkAppSignalsCollector::Snapshot() const {
    const std::scoped_lock lock(mutex);
    return figures;
}

int OzkAppSignalsCollector::TimeSinceStartup() const {
    // A clock set back since the start would give a negative time, which becomes 0.
    return std::max(TruncateToInt(std::chrono::duration<double>(WallClock::Now() - startTime).count()), 0);
}

OzkGameCount OzkAppSignalsCollector::GameCount() const {
    const int total = AnalyticsStorageHelper::GetGameCount();
    // With 40 games at the start and 43 now, the session has 3.
    return {.TotalSinceInstall = total, .SessionCount = total - initialGameCount};
}

std::string OzkAppSignalsCollector::AttributionUserId() {
    const auto attribution = AnalyticsManager::GetAttributionData();
    const std::scoped_lock lock(mutex);
    // The first id found is kept and later reports do not replace it; until then the result is
    // empty.
    if (attributionUserId.empty() && attribution) attributionUserId = attribution->UserId;
    return attributionUserId;
}

}  // namespace coilrun
