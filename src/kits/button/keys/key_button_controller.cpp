/*
 * Polls the named inputs on each update and turns them into presses and releases of the button,
 * cancelling it once when it is found disabled.
 */
#include "kits/button/keys/key_button_controller.h"

#include <algorithm>

#include "kits/button/keys/input_manager.h"

namespace coilrun {

void KeyButtonController::OnButtonDisable() {
    if (controlledButton) controlledButton->Cancel();
    buttonEnabled = false;
}

void KeyButtonController::Update() {
    if (!controlledButton) return;
    if (controlledButton->Enabled()) {
        OnButtonEnable();
        FollowKeys(*controlledButton);
    } else if (buttonEnabled) {
        OnButtonDisable();
    }
}

void KeyButtonController::FollowKeys(Button& button) const {
    if (std::ranges::any_of(keys, InputManager::GetButtonDown)) {
        button.Press();
    } else if (std::ranges::none_of(keys, InputManager::GetButton)) {
        // Release waits until no key is held, so letting go of one of two held keys keeps the
        // press.
        button.Release();
    }
}

}  // namespace coilrun
