#pragma once

#include <string_view>

#include "engine/scene/singleton.h"

namespace coilrun {

/// The first seven are the device's haptic effects of the same number.
enum class EHapticFeedbackType { SelectionChange, Light, Medium, Heavy, Success, Warning, Failure, Vibrate };

/// Plays haptic effects while they are switched on both here and by the player.
class HapticFeedbackManager : public Component, public Singleton<HapticFeedbackManager> {
public:
    static constexpr std::string_view hapticFeedbackUserEnable_savekey = "HapticFeedbackUserEnable";

    bool hapticFeedbackEnabled = true;
    bool debug_logEnabled = true;

    static void TriggerHapticFeedback(EHapticFeedbackType feedbackType);

    /// The player's switch.
    static bool UserHapticFeedbackEnable();
    static void SetUserHapticFeedbackEnable(bool value);
    /// Whether the device has more than plain vibration.
    static bool HapticFeedbackAvailable();
    static bool HapticFeedbackEnabled();
    static void SetHapticFeedbackEnabled(bool value);
    static bool Debug_LogEnabled();

private:
    static bool IsRunning() { return Instance() && Instance()->IsActiveAndEnabled(); }

    void Wake() override { ClaimInstance(); }
};

}  // namespace coilrun
