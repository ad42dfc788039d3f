/*
 * Mirrors a group of buttons onto one: when an input changes, it checks whether any is down and
 * presses, releases or cancels the controlled button if that differs.
 */
#include "kits/button/button_hub_controller.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace coilrun {
namespace {

// Read from the flags, so that the answer holds while the scene is still waking.
bool IsOn(const Component* component) {
    return component && component->Enabled() && component->Object().ActiveInHierarchy();
}

}  // namespace

void ButtonHubController::Wake() {
    if (!controlledButton) return;
    // Input changes are ignored while the controlled button is off, so it catches up here when
    // enabled.
    controlledButton->onEnable.Subscribe(this, [this] { FollowInputs(false); });
    FollowInputs(false);
    for (Button* input : inputButtons) {
        if (input) input->onStateChange.Subscribe(this, &ButtonHubController::OnInputStateChange);
    }
}

void ButtonHubController::OnInputStateChange(Button& /*input*/, bool canceled) {
    if (IsOn(this) && IsOn(controlledButton)) FollowInputs(canceled);
}

void ButtonHubController::FollowInputs(bool canceled) {
    if (!controlledButton) return;
    const bool anyDown =
        std::ranges::any_of(inputButtons, [](const Button* input) { return input && input->Pressed(); });
    // While one input stays down, letting go of another changes nothing; only the last one's
    // `canceled` counts.
    if (anyDown == controlledButton->Pressed()) return;
    if (anyDown) {
        controlledButton->Press();
    } else if (canceled) {
        controlledButton->Cancel();
    } else {
        controlledButton->Release();
    }
}

}  // namespace coilrun
