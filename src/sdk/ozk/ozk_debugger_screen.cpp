/*
 * Builds the debug page: the plugin's initialised state, two switches and a copy button. Each
 * switch stores its value, so that the next start of the bridge applies it again, and also hands
 * it to the bridge at once.
 */
#include "sdk/ozk/ozk_debugger_screen.h"

#include "sdk/ozk/ozk_preferences.h"
#include "sdk/ozk/ozk_sdk.h"
#include "sdk/utilities.h"

namespace coilrun {

void OzkDebuggerScreen::SetupScreen(Debugger::Screen& screen) {
    screen.Label("Status");
    screen.Label("OZK Initialized", OzkSdk::IsSdkInitialized() ? "Yes" : "No");
    screen.Label("Debug Settings");
    screen.Toggle("Enable Test Ads", OzkPreferences::IsTestAdsEnabled(), [](bool on) {
        OzkPreferences::SetIsTestAdsEnabled(on);
        OzkSdk::SetTestAdsEnabled(on);
    });
    screen.Toggle("Enable Debug Mode", OzkPreferences::IsDebugModeEnabled(), [](bool on) {
        OzkPreferences::SetIsDebugModeEnabled(on);
        OzkSdk::SetDebugModeEnabled(on);
    });
    screen.Button("Copy SDK Info", [] {
        // Without a text the clipboard is left as it was.
        if (const std::optional<std::string> text = OzkSdk::LogSdkStateSnapshot()) CopyToClipboard(*text);
    });
}

}  // namespace coilrun
