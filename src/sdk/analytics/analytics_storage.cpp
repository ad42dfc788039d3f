/*
 * Keeps the SDK's usage counts, first launch date and user id in Preferences, and makes the ids.
 * Counting goes through Increment and reading through ReadCount, so both treat a bad stored value
 * alike. The session and the user id share one generator, whose seed mixes in the launch count.
 * CountAppLaunch therefore has to run before the first use of a session or a new id, or they would
 * be built on the previous launch's count.
 */
#include "sdk/analytics/analytics_storage.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/launch_state.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/host/wall_clock.h"
#include "engine/storage/preferences.h"

namespace coilrun {
namespace {

constexpr std::string_view launchCountKey = "Tamrisk.AppLaunchCount";
constexpr std::string_view gameCountKey = "Tamrisk.GameCount";
constexpr std::string_view interstitialCountKey = "Tamrisk.ShowInterstitialCount";
constexpr std::string_view rewardedVideoCountKey = "Tamrisk.ShowRewardedVideoCount";
/// Milliseconds since 1970 as text: the store's integers are too narrow.
constexpr std::string_view firstLaunchKey = "Tamrisk.FirstAppLaunchDate";
constexpr std::string_view userIdKey = "Tamrisk.UserId";

// A stored -5 reads as 0, so the next Increment stores 1.
int ReadCount(std::string_view key) {
    return std::max(Preferences::GetInt(key), 0);
}

void Increment(std::string_view key) {
    Preferences::SetInt(key, SaturatingAdd(ReadCount(key), 1));
}

struct IdSource {
    // The launch count keeps the ids of two launches apart when the host repeats its seed.
    Random random{Host::Current().RandomSeed() ^ Random(ReadCount(launchCountKey)).Bits()};
};

// Reads the launch count once, when it is built; later changes to the stored count don't reach it.
struct CurrentSession {
    AnalyticsSession session{AnalyticsSessionManager::NewId(), ReadCount(launchCountKey)};
};

LaunchState<IdSource> idSource;
LaunchState<CurrentSession> current;

}  // namespace

int AnalyticsStorageHelper::GetAppLaunchCount() {
    return ReadCount(launchCountKey);
}

int AnalyticsStorageHelper::GetGameCount() {
    return ReadCount(gameCountKey);
}

int AnalyticsStorageHelper::GetShowInterstitialCount() {
    return ReadCount(interstitialCountKey);
}

int AnalyticsStorageHelper::GetShowRewardedVideoCount() {
    return ReadCount(rewardedVideoCountKey);
}

// Text that is no number leaves the count at 0, because from_chars doesn't touch its output on
// failure. Zero, negative values and dates past the start of the last day of 9999 give no date,
// and CountAppLaunch then writes a new one.
std::optional<WallTime> AnalyticsStorageHelper::GetFirstAppLaunchDate() {
    constexpr std::chrono::sys_days latest = std::chrono::year{9999} / 12 / 31;
    const std::string text = Preferences::GetString(firstLaunchKey);
    std::int64_t count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    const std::chrono::milliseconds sinceEpoch(count);
    if (count <= 0 || sinceEpoch > latest.time_since_epoch()) return std::nullopt;
    return WallTime(sinceEpoch);
}

void AnalyticsStorageHelper::CountAppLaunch() {
    Increment(launchCountKey);
    // A readable date is kept, so later launches change the count alone.
    if (GetFirstAppLaunchDate()) return;
    const auto now = std::chrono::floor<std::chrono::milliseconds>(WallClock::Now());
    Preferences::SetString(firstLaunchKey, std::to_string(now.time_since_epoch().count()));
}

void AnalyticsStorageHelper::CountGame() {
    Increment(gameCountKey);
}

void AnalyticsStorageHelper::CountInterstitial() {
    Increment(interstitialCountKey);
}

void AnalyticsStorageHelper::CountRewardedVideo() {
    Increment(rewardedVideoCountKey);
}

const AnalyticsSession& AnalyticsSessionManager::Session() {
    return current->session;
}

std::string AnalyticsSessionManager::NewId() {
    const std::uint64_t high = idSource->random.Bits();
    const std::uint64_t low = idSource->random.Bits();
    std::string id = fmt::format("{:016x}{:016x}", high, low);
    // The offsets are those of the finished text and must stay in rising order, since each
    // insertion shifts what follows. The 32 hex digits become groups of 8, 4, 4, 4 and 12, 36
    // characters in all.
    for (const std::size_t dash : {8u, 13u, 18u, 23u}) id.insert(dash, 1, '-');
    return id;
}

std::string AnalyticsUserIdHelper::GetUserId() {
    std::string id = Preferences::GetString(userIdKey);
    if (id.empty()) {
        id = AnalyticsSessionManager::NewId();
        // Stored before it is returned, so that the next call finds the same id.
        Preferences::SetString(userIdKey, id);
    }
    return id;
}

}  // namespace coilrun
