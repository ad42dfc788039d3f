#pragma once

#include "engine/scene/singleton.h"
#include "framework/modes/game_mode_manager.h"

namespace coilrun {

/// The mode in which the player races computer-driven snakes.
class VersusModeManager : public Component, public Singleton<VersusModeManager> {
public:
    static inline const Symbol versusModeName = "Versus";

    static bool ModeEnabled() { return GameModeManager::IsCurrent(versusModeName); }

private:
    void Wake() override { ClaimInstance(); }
};

}  // namespace coilrun
