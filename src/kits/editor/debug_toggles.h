#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace coilrun {

/// Add these to an object to see in the log when it is switched.
class Debug_OnEnable : public Component {
    void OnEnable() override { Log::Info("On Enable : {}", Describe()); }
};

class Debug_OnDisable : public Component {
    void OnDisable() override { Log::Info("On Disable : {}", Describe()); }
};

}  // namespace coilrun
