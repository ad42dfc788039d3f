/*
 * Ties each tab of the mode menu to the mode it enables. Three go through their manager's
 * EnableMode; the color tab sets the mode itself.
 */
#include "gameplay/modes/mode_radio_buttons.h"

#include "gameplay/leveling/level_manager.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/modes/endless_mode_manager.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "sdk/tamrisk.h"

namespace coilrun {

void EndlessModeRadioButton::OnSelect() {
    EndlessModeManager::EnableMode();
    Tamrisk::TrackCustomEvent("Mode Selected : Endless");
}

void LevelingModeRadioButton::OnSelect() {
    LevelManager::EnableMode();
    Tamrisk::TrackCustomEvent("Mode Selected : Levels");
}

void ColorModeRadioButton::OnSelect() {
    // No skin is given the name here, since ColorModeManager holds none.
    GameModeManager::Instance()->SetGameMode(ColorModeManager::colorModeName);
}

void VersusModeRadioButton::OnSelect() {
    VersusModeManager::EnableMode();
}

}  // namespace coilrun
