#pragma once

#include <string>

#include "kits/haptics/haptic_feedback_manager.h"

namespace coilrun {

/// Plays an effect when its object's UI button is clicked.
class ButtonHapticFeedback : public Component {
public:
    EHapticFeedbackType feedbackType = EHapticFeedbackType::SelectionChange;

private:
    void Wake() override;
};

/// Plays an effect when its object's UI toggle changes.
class ToggleButtonHapticFeedback : public Component {
public:
    EHapticFeedbackType feedbackType = EHapticFeedbackType::SelectionChange;
    bool vibrateWhenHapticNotAvailable = false;
    bool onlyWhenOn = false;

private:
    void Wake() override;
    void OnValueChange(bool on) const;
};

/// Makes its object's UI toggle the player's switch for haptics.
class ToggleEnableHapticFeedbackButton : public Component {
private:
    void Wake() override;
};

/// Switches haptics on for the players of one remote cohort.
class ABTest_EnableHapticFeedback : public Component {
public:
    Ref<HapticFeedbackManager> hapticFeedbackManager;
    std::string cohortName = "HapticFeedback";

private:
    void Start() override;
};

}  // namespace coilrun
