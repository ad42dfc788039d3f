#pragma once

#include <string_view>
#include <vector>

#include "sdk/analytics/analytics_info.h"
#include "sdk/signals/ozk_ad_data.h"

namespace coilrun {

using OzkAttributionData = AttributionAnalyticsInfo;

/// Keeps the signals' records in the preference store, from any thread. What is unreadable reads as empty.
struct OzkSignalsHelper {
    static std::vector<OzkAdData> GetAdsSession(std::string_view key);
    static void SaveAdsSession(std::string_view key, const std::vector<OzkAdData>& list);
    static OzkAdsAmount GetAdsRevenue(std::string_view key);
    static void SaveAdsRevenue(std::string_view key, const OzkAdsAmount& amounts);
    static int GetAdsCount(std::string_view key);
    static void SaveAdsCount(std::string_view key, int count);
    static OzkAttributionData GetAttribution(std::string_view key);
    static void SaveAttribution(std::string_view key, const OzkAttributionData& data);
};

}  // namespace coilrun
