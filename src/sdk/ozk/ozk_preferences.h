#pragma once

#include <string_view>

#include "engine/storage/preferences.h"
#include "sdk/utilities.h"

namespace coilrun {

/// A tester's switches for the plugin, applied at every start of the bridge.
class OzkPreferences {
public:
    static bool IsTestAdsEnabled() { return GetBool(testAdsKey, false); }
    static void SetIsTestAdsEnabled(bool value) { SetBool(testAdsKey, value); }
    /// Verbose logging and full diagnostic sampling.
    static bool IsDebugModeEnabled() { return GetBool(debugModeKey, false); }
    static void SetIsDebugModeEnabled(bool value) { SetBool(debugModeKey, value); }

    static bool GetBool(std::string_view key, bool defaultValue) {
        return Preferences::GetInt(key, ToInt(defaultValue)) == 1;
    }
    static void SetBool(std::string_view key, bool value) { Preferences::SetInt(key, ToInt(value)); }

private:
    static constexpr std::string_view testAdsKey = "ozk_test_ads_enabled";
    static constexpr std::string_view debugModeKey = "ozk_debug_mode_enabled";
};

}  // namespace coilrun
