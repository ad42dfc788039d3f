#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace coilrun {

using EventValue = std::variant<std::monostate, bool, int, double, std::string>;
/// In the order they were added.
using EventProperties = std::vector<std::pair<std::string, EventValue>>;

/// One line of the analytics file.
struct AnalyticsEvent {
    std::string name;
    EventProperties properties;

    bool operator==(const AnalyticsEvent&) const = default;
};

}  // namespace coilrun
