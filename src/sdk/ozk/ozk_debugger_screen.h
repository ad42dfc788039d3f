#pragma once

#include "sdk/debugger/custom_debugger.h"

namespace coilrun {

/// The debug page of the ad-network bridge.
class OzkDebuggerScreen final : public Debugger::CustomDebugger {
public:
    bool ReSetupScreenOnShown() const override { return true; }
    std::string_view GetTitle() const override { return "OZK Debugger"; }
    int GetOrderIndex() const override { return 0; }

private:
    void SetupScreen(Debugger::Screen& screen) override;
};

}  // namespace coilrun
