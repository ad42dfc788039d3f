#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/analytics/analytics_event.h"

namespace coilrun {

enum class ProgressionStatus { Start, Complete };

/// The SDK's product-analytics client. Events are fire-and-forget.
class ProductAnalytics {
public:
    /// Recorded as "Start:<progression>" or "Complete:<progression>", with the property "score" if it has
    /// one.
    static void NewProgressionEvent(ProgressionStatus status, std::string_view progression,
                                    std::optional<int> score = std::nullopt);
    /// Recorded under its own name.
    static void NewDesignEvent(std::string name, EventProperties customFields = {});
};

}  // namespace coilrun
