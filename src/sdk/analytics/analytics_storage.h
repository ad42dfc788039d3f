#pragma once

#include <optional>
#include <string>

#include "engine/host/host.h"

namespace coilrun {

/// The SDK's counts since install. They never read below zero.
class AnalyticsStorageHelper {
public:
    static int GetAppLaunchCount();
    static int GetGameCount();
    static int GetShowInterstitialCount();
    static int GetShowRewardedVideoCount();
    static std::optional<WallTime> GetFirstAppLaunchDate();

    /// Also notes the date of the first one.
    static void CountAppLaunch();
    static void CountGame();
    static void CountInterstitial();
    static void CountRewardedVideo();
};

struct AnalyticsSession {
    std::string id;
    /// Sessions since install, this one included.
    int count = 0;
};

/// A session is one launch of the app.
class AnalyticsSessionManager {
public:
    static const AnalyticsSession& Session();
    /// A fresh id in the form of a UUID. It takes nothing from the game's random sources.
    static std::string NewId();
};

class AnalyticsUserIdHelper {
public:
    /// Made up at its first use and then kept for the install.
    static std::string GetUserId();
};

}  // namespace coilrun
