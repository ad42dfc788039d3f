/*
 * Two components that mirror the current game mode in an activator. One follows the mode change
 * event, while the button reads the mode again when it is enabled and after its own click.
 */
#include "gameplay/versus/versus_switches.h"

#include "gameplay/modes/endless_mode_manager.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "kits/activation/activator.h"

namespace coilrun {
namespace {

void ShowMode(Activator& activator) {
    activator.SetSelectedIndex(VersusModeManager::ModeEnabled() ? 1 : 0);
}

}  // namespace

void SelectActivationWhenVersusMode::Wake() {
    GameModeManager::onGameModeChange.Subscribe(this, [this] { ShowMode(*activator); });
    // The subscription only reports later changes, so the mode already in force is shown here.
    ShowMode(*activator);
}

void VersusModeToggleButton::OnEnable() {
    ShowMode(*stateActivator);
}

void VersusModeToggleButton::OnClick() {
    if (VersusModeManager::ModeEnabled()) {
        EndlessModeManager::EnableMode();
    } else {
        VersusModeManager::EnableMode();
    }
    ShowMode(*stateActivator);
}

}  // namespace coilrun
