/*
 * Times games, counts slow frames and keeps the attribution, then passes results on by two paths.
 * The recorder holds events back until the player has answered on consent, while `Announce` drops
 * what comes before it. `TrackGameStarted` notes the time that `TrackGameFinished` uses up.
 */
#include "sdk/analytics/analytics_manager.h"

#include <mutex>

#include "engine/core/launch_state.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "sdk/analytics/analytics_recorder.h"
#include "sdk/analytics/analytics_storage.h"

namespace coilrun {
namespace {

constexpr float badFrameSeconds = 1.0f / 25;
constexpr float terribleFrameSeconds = 1.0f / 15;

struct Tracking {
    std::optional<double> gameStartedAt;
    PerformanceMetricsAnalyticsInfo frames;
    std::mutex attributionMutex;
    std::optional<AttributionData> attribution;
};

LaunchState<Tracking> tracking;

}  // namespace

void AnalyticsManager::TrackGameStarted() {
    tracking->gameStartedAt = Time::RealElapsed();
    AnalyticsStorageHelper::CountGame();
    AnalyticsRecorder::Record({"game_start", {{"game_count", AnalyticsStorageHelper::GetGameCount()}}});
}

void AnalyticsManager::TrackGameFinished(bool levelComplete, float score, EventProperties properties) {
    const double now = Time::RealElapsed();
    // Taking the start time also clears it, so a finish without a start falls back to `now` and
    // lasts 0. A game from 10 to 12.5 seconds lasts 2500.
    const int duration = RoundToInt((now - std::exchange(tracking->gameStartedAt, {}).value_or(now)) * 1000);
    properties.insert(properties.begin(),
                      {{"status", levelComplete}, {"score", double{score}}, {"duration", duration}});
    AnalyticsRecorder::Record({"game_finish", std::move(properties)});
    Announce(OnGameFinishedEvent, {.status = levelComplete, .gameDuration = duration});
    Announce(OnTrackPerformanceMetricsEvent, tracking->frames);
}

void AnalyticsManager::TrackFrame(float seconds) {
    // Each slow frame counts once: one of 0.05 seconds is bad, one of 0.07 is terrible and not bad
    // as well.
    if (seconds < badFrameSeconds) return;
    int& count =
        seconds < terribleFrameSeconds ? tracking->frames.BadFrames : tracking->frames.TerribleFrames;
    count = SaturatingAdd(count, 1);
}

std::optional<AttributionData> AnalyticsManager::GetAttributionData() {
    const std::scoped_lock lock(tracking->attributionMutex);
    return tracking->attribution;
}

void AnalyticsManager::ReportAttribution(AttributionData data, const AttributionAnalyticsInfo& info) {
    {
        // The lock ends before the announcement, because a listener may call `GetAttributionData`,
        // which takes the same mutex and would otherwise deadlock.
        const std::scoped_lock lock(tracking->attributionMutex);
        tracking->attribution = std::move(data);
    }
    Announce(OnAttributionChangedEvent, info);
}

}  // namespace coilrun
