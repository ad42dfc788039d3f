/*
 * Plain records that the analytics events carry to their listeners. Those for ads build on
 * `AdAnalyticsInfo`, so each step of an ad's life can repeat the same details. An empty optional
 * means that the value is unknown or doesn't apply.
 */
#pragma once

#include <optional>
#include <string>

namespace coilrun {

struct GameFinishedParameters {
    /// Whether the level was completed.
    bool status = false;
    /// In milliseconds.
    int gameDuration = 0;
};

enum class ImpressionAdUnitFormat { RewardedVideo, Interstitial, Banner, Mrec, NativeAds, AppOpen };

struct AdAnalyticsInfo {
    std::optional<std::string> ImpressionId;
    std::optional<std::string> AdNetworkName;
    std::optional<std::string> Creative;
};

using AdShownEventAnalyticsInfo = AdAnalyticsInfo;
using AdClickEventAnalyticsInfo = AdAnalyticsInfo;

struct ImpressionAnalyticsInfo : AdAnalyticsInfo {
    // What one impression earned, a thousandth of the cpm: 4 becomes 0.004.
    std::optional<double> Revenue;
    std::optional<ImpressionAdUnitFormat> AdUnitFormat;
};

// `AdSlot` fills the cpm of its own format alone, and leaves the inherited revenue and unit format
// empty.
struct AdLoadedEventAnalyticsInfo : ImpressionAnalyticsInfo {
    std::optional<double> InterstitialCpm;
    std::optional<double> RewardedVideoCpm;
};

struct AdClosedEventAnalyticsInfo : AdAnalyticsInfo {
    /// In milliseconds.
    int AdDuration = 0;
    // Empty for an interstitial; false means a video closed without its reward.
    std::optional<bool> AdReward;
};

struct AdReviewAnalyticsInfo {
    std::optional<std::string> AdReviewCreativeId;
};

struct PerformanceMetricsAnalyticsInfo {
    int BadFrames = 0;
    int TerribleFrames = 0;
};

/// Where the install came from.
struct AttributionAnalyticsInfo {
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    std::optional<std::string> CostType;
    std::optional<double> CostAmount;
    std::optional<std::string> CostCurrency;
};

/// The attribution service, and its own id for the player.
struct AttributionData {
    std::string Name;
    std::string UserId;
};

}  // namespace coilrun
