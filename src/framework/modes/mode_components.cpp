/*
 * Connects toggles, restarts and object visibility to the current game mode. A toggle sets the
 * mode on GameModeManager, whose change event then drives the restart and the showing or hiding of
 * objects.
 */
#include "framework/modes/mode_components.h"

#include <algorithm>

#include "engine/ui/pointer_target.h"
#include "framework/game/game.h"
#include "framework/game/game_screen_button.h"
#include "framework/modes/game_mode_manager.h"

namespace coilrun {

void SelectModeRadioButton::OnAwake() {
    Button().SetOn(GameModeManager::IsCurrent(gameMode));
}

void SelectModeRadioButton::OnValueChange(bool on) {
    if (on) GameModeManager::Instance()->SetGameMode(gameMode);
}

void TransmitClickToGameScreenButtonWhenClickAgain::Wake() {
    PointerTarget::On(Object()).onDown.Subscribe(this, [this] {
        if (Object().Require<UIToggle>().IsOn()) GameScreenButton::Instance()->TriggerDown();
    });
}

void RestartOnGameModeChange::Wake() {
    GameModeManager::onGameModeChange.Subscribe(this, [] { Game::Instance()->Restart(); });
}

void ActiveOnGameMode::Wake() {
    if (!controlledObject) controlledObject = Object();
    GameModeManager::onGameModeChange.Subscribe(this, &ActiveOnGameMode::Apply);
    // Applied at once, since the mode may have been set before this subscribed.
    Apply();
}

bool ActiveOnGameMode::MustBeActive() const {
    // With gameModes holding only Classic and active false, Classic gives true == false, so the
    // object hides; another mode gives false == false and shows it.
    return std::ranges::any_of(gameModes, GameModeManager::IsCurrent) == active;
}

void ActiveOnGameMode::SetActive(bool value) {
    if (controlledObject) controlledObject->SetActive(value);
}

}  // namespace coilrun
