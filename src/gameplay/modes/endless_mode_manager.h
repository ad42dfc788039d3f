#pragma once

#include "framework/game/game_behaviour.h"
#include "framework/modes/game_mode_manager.h"

namespace coilrun {

/// The default mode: a run without an end.
class EndlessModeManager : public GameBehaviour, public Singleton<EndlessModeManager> {
public:
    static inline const Symbol endlessModeName = "Classic";

    static bool ModeEnabled() { return GameModeManager::IsCurrent(endlessModeName); }

private:
    void OnAwake() override { ClaimInstance(); }
};

}  // namespace coilrun
