/*
 * Stores the privacy answer as a number and suspends the game while the question is on screen.
 */
#include "sdk/consent.h"

#include "engine/host/application.h"
#include "engine/storage/preferences.h"
#include "sdk/sdk_screens.h"

namespace coilrun {

std::optional<bool> Consent::Answer() {
    // The default of -1 lies outside both answers, so a missing key reads as not asked.
    const int stored = Preferences::GetInt(key, -1);
    if (stored != 0 && stored != 1) return std::nullopt;
    return stored == 1;
}

void Consent::Ask(Callback<> onClosed) {
    SdkScreens* screens = SdkScreens::Instance();
    // Here onClosed runs without a new answer, so callers must not take it as consent.
    if (!screens || Application::IsSuspended()) return onClosed();
    Application::Suspend();
    screens->ShowConsent(Answer(), [onClosed = std::move(onClosed)](bool accepted) {
        // Stored before the event is raised, so a subscriber that calls Answer sees the new value.
        // The game resumes before onClosed, which may then call Ask again without being turned
        // away as suspended.
        Preferences::SetInt(key, accepted ? 1 : 0);
        onAnswered.Raise(accepted);
        Application::Resume();
        onClosed();
    });
}

}  // namespace coilrun
