/*
 * Decides whether a requested effect may play and hands it to the host. A request gets through
 * only if a manager is active, its own flag is on and the player's saved setting is on. That
 * setting lives in the preferences, so it can be read and changed without a manager.
 */
#include "kits/haptics/haptic_feedback_manager.h"

#include <array>

#include "engine/host/host.h"
#include "engine/storage/preferences.h"

namespace coilrun {
namespace {

// Indexed by the enumeration's value, so the order must match it. The length also serves as the
// limit for valid types.
constexpr std::array typeNames{"SelectionChange", "Light",   "Medium",  "Heavy",
                               "Success",         "Warning", "Failure", "Vibrate"};

}  // namespace

void HapticFeedbackManager::TriggerHapticFeedback(EHapticFeedbackType feedbackType) {
    const auto number = static_cast<std::size_t>(feedbackType);
    if (!HapticFeedbackEnabled() || number >= typeNames.size()) return;
    if (Debug_LogEnabled()) Log::Info("TriggerHapticFeedback : {}", typeNames[number]);
    if (feedbackType == EHapticFeedbackType::Vibrate) {
        Host::Current().Vibrate();
    } else {
        Host::Current().PlayHaptic(static_cast<int>(number));
    }
}

bool HapticFeedbackManager::UserHapticFeedbackEnable() {
    // A player who has never chosen counts as on.
    return Preferences::GetInt(hapticFeedbackUserEnable_savekey, 1) == 1;
}

void HapticFeedbackManager::SetUserHapticFeedbackEnable(bool value) {
    Preferences::SetInt(hapticFeedbackUserEnable_savekey, value ? 1 : 0);
}

bool HapticFeedbackManager::HapticFeedbackAvailable() {
    return Host::Current().SupportsHaptics();
}

bool HapticFeedbackManager::HapticFeedbackEnabled() {
    // `IsRunning` comes first because it rules out a null instance.
    return IsRunning() && Instance()->hapticFeedbackEnabled && UserHapticFeedbackEnable();
}

void HapticFeedbackManager::SetHapticFeedbackEnabled(bool value) {
    if (Instance()) Instance()->hapticFeedbackEnabled = value;
}

bool HapticFeedbackManager::Debug_LogEnabled() {
    return IsRunning() && Instance()->debug_logEnabled;
}

}  // namespace coilrun
