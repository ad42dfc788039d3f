/*
 * Turns the choice of a tab into a change of mode. ActivatorRadioButton reacts to a click or to
 * being selected at the start; RadioButtonBase listens to the one on its own object, and the
 * derived OnSelect enables the mode.
 */
#include "gameplay/modes/radio_buttons.h"

#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/modes/endless_mode_manager.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "sdk/tamrisk.h"

namespace coilrun {

void ActivatorRadioButton::Start() {
    if (Selected()) OnSelect();
}

void ActivatorRadioButton::OnClick() {
    // Clicking the current tab does nothing, so its mode is not enabled or tracked twice.
    if (Selected()) return;
    // The index moves first, so whatever OnSelect sets off already finds the new tab selected.
    radioButtonsActivator->SetSelectedIndex(radioIndex);
    OnSelect();
}

void RadioButtonBase::Wake() {
    Object().Require<ActivatorRadioButton>().onSelect.Subscribe(this, &RadioButtonBase::OnSelect);
    OnAwake();
}

void EndlessModeRadioButton::OnSelect() {
    EndlessModeManager::EnableMode();
    Tamrisk::TrackCustomEvent("Mode Selected : Endless");
}

void LevelingModeRadioButton::OnSelect() {
    LevelManager::EnableMode();
    Tamrisk::TrackCustomEvent("Mode Selected : Levels");
}

void ColorModeRadioButton::OnSelect() {
    GameModeManager::Instance()->SetGameMode(ColorModeManager::colorModeName);
}

void VersusModeRadioButton::OnSelect() {
    VersusModeManager::EnableMode();
}

}  // namespace coilrun
