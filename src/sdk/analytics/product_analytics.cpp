/*
 * Turns progression and design calls into named events and hands them to AnalyticsRecorder, which
 * decides about consent and storage.
 */
#include "sdk/analytics/product_analytics.h"

#include <fmt/format.h>

#include "sdk/analytics/analytics_recorder.h"

namespace coilrun {

void ProductAnalytics::NewProgressionEvent(ProgressionStatus status, std::string_view progression,
                                           std::optional<int> score) {
    AnalyticsEvent event{
        fmt::format("{}:{}", status == ProgressionStatus::Start ? "Start" : "Complete", progression)};
    // Tests whether a score was given, not its value, so a score of 0 is recorded too.
    if (score) event.properties.emplace_back("score", *score);
    AnalyticsRecorder::Record(std::move(event));
}

void ProductAnalytics::NewDesignEvent(std::string name, EventProperties customFields) {
    AnalyticsRecorder::Record({std::move(name), std::move(customFields)});
}

}  // namespace coilrun
