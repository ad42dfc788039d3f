/*
 * Handles a press on the screen at large: it restarts, opens the upgrade screen or starts the run,
 * in that order of preference. A press still held when the button wakes is ignored first.
 */
#include "framework/game/game_screen_button.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/ui/pointer_target.h"
#include "framework/game/game.h"
#include "kits/activation/activator.h"

namespace coilrun {

void GameScreenButton::Wake() {
    if (!ClaimInstance()) return;
    PointerTarget::On(Object()).onDown.Subscribe(this, &GameScreenButton::TriggerDown);
    StartRoutine(IgnoreHeldPress());
}

Routine GameScreenButton::IgnoreHeldPress() {
    ignoreNextDown = true;
    // The press that rebuilt the scene must not start its run, but the one after it must.
    while (Input::PrimaryHeld()) co_await NextFrame();
    ignoreNextDown = false;
}

void GameScreenButton::TriggerDown() {
    if (std::exchange(ignoreNextDown, false)) return;
    Game& game = *Game::Instance();
    // With a delay of 0.5, a press 0.3 seconds after the game over does not restart, because
    // CanRestart is still false.
    if (handleRestart && game.CanRestart()) {
        game.Restart();
    } else if (!game.IsGameStarted() && shouldOfferUpgrades && shouldOfferUpgrades()) {
        screenActivator->SetSelectedIndex(upgradeScreenGroup);
    } else {
        game.GameStart();
    }
    onDown.Raise();
}

}  // namespace coilrun
