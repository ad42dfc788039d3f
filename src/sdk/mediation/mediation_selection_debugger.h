#pragma once

#include "sdk/debugger/custom_debugger.h"

namespace coilrun {

/// The debug page on which a tester picks the mediation of the next launch.
class MediationSelectionDebugger final : public Debugger::CustomDebugger {
public:
    std::string_view GetTitle() const override { return "Mediation Selection"; }
    int GetOrderIndex() const override { return -1; }

private:
    void SetupScreen(Debugger::Screen& screen) override;
};

}  // namespace coilrun
