#pragma once

#include <optional>
#include <string>

#include "engine/core/launch_state.h"

namespace coilrun {

/// Stands in for the other ad network's plugin. It keeps what it is told for the launch and sends it nowhere.
class MobvistaPlugin {
public:
    struct Identity {
        std::optional<std::string> applicationId;
        std::optional<std::string> userId;
    };

    static void setApplicationId(std::string id) { identity->applicationId = std::move(id); }
    static void setUserId(std::string id) { identity->userId = std::move(id); }
    static const Identity& Received() { return *identity; }

private:
    static inline LaunchState<Identity> identity;
};

}  // namespace coilrun
