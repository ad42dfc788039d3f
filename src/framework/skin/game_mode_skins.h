#pragma once

#include <string>

#include "framework/modes/game_mode_manager.h"
#include "kits/skin/skin_item_applicator.h"
#include "kits/skin/skin_selector.h"

namespace coilrun {

/// Makes a string item the game mode.
class SkinItemApplicator_SetGameMode : public SkinItemApplicator_StringBase {
public:
    Ref<GameModeManager> gameModeManager;

private:
    void OnStringChange(const std::string& value) override {
        if (Target(gameModeManager)) gameModeManager->SetGameMode(value);
    }
};

/// Selects itself whenever its game mode comes on.
class SelectSkinOnGameMode : public SkinSelector {
public:
    Symbol gameMode = "Classic";

private:
    void Wake() override {
        SkinSelector::Wake();
        GameModeManager::onGameModeChange.Subscribe(this, [this] {
            if (GameModeManager::IsCurrent(gameMode)) SelectSkin();
        });
    }
};

}  // namespace coilrun
