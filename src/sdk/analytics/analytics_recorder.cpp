/*
 * Writes events as lines of JSON to a file of limited size, as far as the player consents.
 * `Record` queues an event while there is no answer, writes it and shows it to the observer after
 * a yes, and drops it after a no. `ReleaseWaiting` sends the queue through `Record` again.
 */
#include "sdk/analytics/analytics_recorder.h"

#include <optional>

#include "engine/core/json.h"
#include "engine/core/launch_state.h"
#include "engine/host/wall_clock.h"
#include "engine/storage/capped_file.h"
#include "sdk/consent.h"
#include "sdk/utilities.h"

namespace coilrun {
namespace {

constexpr std::uintmax_t maxFileBytes = 512 * 1024;

struct Recorder {
    std::optional<CappedFile> file;
    std::vector<AnalyticsEvent> waiting;
    Callback<const AnalyticsEvent&> observer;
};

LaunchState<Recorder> recorder;

struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    // Takes every type but `monostate`, for which the exact overload above wins and gives null.
    Json operator()(const auto& value) const { return value; }
};

std::string ToLine(const AnalyticsEvent& event) {
    Json line{{"time", ToIsoFormat(WallClock::Now())}, {"name", event.name}};
    for (const auto& [key, value] : event.properties) line["properties"][key] = std::visit(ToJson{}, value);
    return ToText(line);
}

void Append(const AnalyticsEvent& event) {
    const std::filesystem::path folder = Host::Current().DataFolder();
    // Without a data folder nothing is written, though the observer still hears the event.
    if (folder.empty()) return;
    if (!recorder->file) recorder->file.emplace(folder / AnalyticsRecorder::fileName, maxFileBytes);
    recorder->file->AppendLine(ToLine(event));
}

}  // namespace

void AnalyticsRecorder::SetObserver(Callback<const AnalyticsEvent&> observer) {
    recorder->observer = std::move(observer);
}

void AnalyticsRecorder::Record(AnalyticsEvent event) {
    const std::optional<bool> consent = Consent::Answer();
    if (!consent) {
        recorder->waiting.push_back(std::move(event));
    } else if (*consent) {
        Append(event);
        recorder->observer(event);
    }
}

void AnalyticsRecorder::ReleaseWaiting() {
    // The queue is emptied before the loop, since `Record` puts events back into it while there is
    // still no answer.
    for (AnalyticsEvent& event : std::exchange(recorder->waiting, {})) Record(std::move(event));
}

}  // namespace coilrun
