#pragma once

#include "framework/game/game.h"
#include "kits/activation/activator.h"

namespace coilrun {

/// Shows the screens of the run's state: group 0 for the cover, 1 for play and 2 for the game over.
class ActivatorController_GameState : public Component {
public:
    Ref<Activator> activator;

private:
    void Wake() override {
        Game::onGameStateChange.Subscribe(this, &ActivatorController_GameState::Apply);
        Apply();
    }

    void Apply() { activator->SetSelectedIndex(static_cast<int>(Game::Instance()->State())); }
};

}  // namespace coilrun
