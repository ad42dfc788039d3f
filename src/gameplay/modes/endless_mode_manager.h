#pragma once

#include "framework/game/game_behaviour.h"
#include "framework/modes/game_mode_manager.h"
#include "gameplay/modes/enable_game_mode.h"
#include "kits/skin/skin.h"

namespace coilrun {

/// The default mode: a run without an end.
class EndlessModeManager : public GameBehaviour, public Singleton<EndlessModeManager> {
public:
    static inline const Symbol endlessModeName = "Classic";

    /// Its item "GameMode" is given the mode's name.
    Ref<Skin> skin;

    static Symbol EndlessModeName() { return endlessModeName; }
    static bool ModeEnabled() { return GameModeManager::IsCurrent(endlessModeName); }
    static void EnableMode() {
        EnableGameMode(endlessModeName, Instance() ? Instance()->skin.Get() : nullptr);
    }

private:
    void OnAwake() override {
        if (ClaimInstance() && ModeEnabled()) EnableMode();
    }
};

}  // namespace coilrun
