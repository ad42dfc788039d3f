#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "sdk/debugger/custom_debugger.h"

namespace coilrun {

/// Owns the pages of the SDK's debug menu, and covers the game with it when F1 is pressed.
class DebugMenu final : public Component {
public:
    DebugMenu();
    DebugMenu(const DebugMenu&) = delete;

private:
    void Update() override;

    std::vector<std::unique_ptr<Debugger::CustomDebugger>> pages;
};

}  // namespace coilrun
