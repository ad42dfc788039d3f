/*
 * Connects UI events to haptic feedback: clicks and toggle changes end in the manager's static
 * trigger, and one toggle writes the player's saved setting.
 */
#include "kits/haptics/haptic_components.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"
#include "sdk/tamrisk.h"

namespace coilrun {

void ButtonHapticFeedback::Wake() {
    Object().Require<UIButton>().onClick.Subscribe(
        this, [this] { HapticFeedbackManager::TriggerHapticFeedback(feedbackType); });
}

void ToggleButtonHapticFeedback::Wake() {
    Object().Require<UIToggle>().onValueChange.Subscribe(this, &ToggleButtonHapticFeedback::OnValueChange);
}

// With `onlyWhenOn`, switching off is silent. The vibration fallback replaces `feedbackType` only
// on a device without haptics.
void ToggleButtonHapticFeedback::OnValueChange(bool on) const {
    if (onlyWhenOn && !on) return;
    const bool vibrate = vibrateWhenHapticNotAvailable && !HapticFeedbackManager::HapticFeedbackAvailable();
    HapticFeedbackManager::TriggerHapticFeedback(vibrate ? EHapticFeedbackType::Vibrate : feedbackType);
}

void ToggleEnableHapticFeedbackButton::Wake() {
    auto& button = Object().Require<UIToggle>();
    button.onValueChange.Subscribe(this, &HapticFeedbackManager::SetUserHapticFeedbackEnable);
    button.SetOn(HapticFeedbackManager::UserHapticFeedbackEnable());
}

// This only ever sets the flag to true. Players of other cohorts keep whatever value the manager
// already has.
void ABTest_EnableHapticFeedback::Start() {
    if (hapticFeedbackManager && Tamrisk::GetPlayerCohortName() == cohortName) {
        hapticFeedbackManager->hapticFeedbackEnabled = true;
    }
}

}  // namespace coilrun
