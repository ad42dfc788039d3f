#pragma once

#include "engine/scene/singleton.h"
#include "framework/modes/game_mode_manager.h"
#include "gameplay/modes/enable_game_mode.h"
#include "kits/skin/skin.h"

namespace coilrun {

/// The mode in which the player races computer-driven snakes.
class VersusModeManager : public Component, public Singleton<VersusModeManager> {
public:
    static inline const Symbol versusModeName = "Versus";

    /// Its item "GameMode" is given the mode's name.
    Ref<Skin> skin;

    static bool ModeEnabled() { return GameModeManager::IsCurrent(versusModeName); }
    static void EnableMode() {
        EnableGameMode(versusModeName, Instance() ? Instance()->skin.Get() : nullptr);
    }

private:
    void Wake() override {
        if (ClaimInstance() && ModeEnabled()) EnableMode();
    }
};

}  // namespace coilrun
